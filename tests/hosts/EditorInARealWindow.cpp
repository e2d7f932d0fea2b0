#include "tests/hosts/EditorInARealWindow.h"

namespace
{
// The screen holds the largest editor with room to spare.
constexpr int kScreenWidth = 2560;
constexpr int kScreenHeight = 1600;
} // namespace

void EditorInARealWindow::SetUp()
{
    std::string whyNot;
    display = VirtualDisplay::start(kScreenWidth, kScreenHeight, whyNot);
    if (display == nullptr)
        GTEST_SKIP() << "X cannot start here: " << whyNot;
    editor = std::make_unique<HostedEditor>(GetParam(), display->name());
}

void EditorInARealWindow::expectCleanQuit()
{
    EXPECT_EQ(editor->quit(), 0) << editor->host().transcript();
}
