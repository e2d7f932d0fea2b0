# The two commands: `make demo` renders the demo clip through every place; `make test` builds and
# runs the tests. Each installs what it needs on a fresh Debian 12 machine first.
#
#   make build            everything in Release into build/ (plug-ins, Standalone, renderer, tests)
#   make install          the VST3 and LV2 bundles into ~/.vst3 and ~/.lv2
#   make test CONFIG=Debug | CONFIG=Asan     the same tests in a Debug or sanitizer build
#   make bench            the engine benchmarks (Release)
#   make fuzz             the saved-state and settings fuzzers (clang, build/fuzz), FUZZ_SECONDS each
#   make fuzz-deep        the same fuzzers at depth, outside CI: FUZZ_DEEP_RUNS executions each
#   make tsan             the concurrency tests under ThreadSanitizer (build/tsan)
#   make editor-asan      the editor closed and reopened in real windows, all built with AddressSanitizer
#   make screenshots      pictures of the editor and its panels at 1x and 2x into build/screenshots
#   make soak             SOAK_HOURS of simulated automation torture through the processor (Release)
#   make capture          a film of the editor playing the demo clip through a few places (build/capture)
#   make stage-pictures   the stage's wire models as PNGs in STAGE_PICTURES_DIR (PLACES="90 95": only those)

CONFIG ?= Release
JOBS ?= $(shell nproc)
DEMO_DIR ?= build/demo
FUZZ_SECONDS ?= 60
FUZZ_DEEP_SECONDS ?= 7200
FUZZ_DEEP_RUNS ?= 1000000
SOAK_HOURS ?= 1
STAGE_PICTURES_DIR ?= build/stage-pictures
PLACES ?=

ifeq ($(CONFIG),Release)
  BUILD_DIR := build
  CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Release
else ifeq ($(CONFIG),Debug)
  BUILD_DIR := build/debug
  CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Debug
else ifeq ($(CONFIG),Asan)
  BUILD_DIR := build/asan
  CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBELA_SANITIZE=ON
else
  $(error CONFIG must be Release, Debug or Asan)
endif

.PHONY: demo test build install bench fuzz fuzz-build fuzz-deep tsan editor-asan screenshots capture soak stage-pictures \
	deps configure clean

deps:
	@scripts/install-deps.sh build
	@scripts/fetch-juce.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) > /dev/null

demo: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target orbela-render
	$(BUILD_DIR)/orbela-render --all $(DEMO_DIR)

# The suite, the renderer it compares against, and the bundles and host the host tests load.
TEST_TARGETS := orbela-tests orbela-render orbela-host orbela-host-tests ORBELA_VST3 ORBELA_LV2

test: configure
	@scripts/install-deps.sh test
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(TEST_TARGETS)
	ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

install: build
	mkdir -p $(HOME)/.vst3 $(HOME)/.lv2
	rm -rf $(HOME)/.vst3/ORBELA.vst3 $(HOME)/.lv2/ORBELA.lv2
	cp -r $(BUILD_DIR)/ORBELA_artefacts/$(CONFIG)/VST3/ORBELA.vst3 $(HOME)/.vst3/
	cp -r $(BUILD_DIR)/ORBELA_artefacts/$(CONFIG)/LV2/ORBELA.lv2 $(HOME)/.lv2/

bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target orbela-bench
	$(BUILD_DIR)/bench/orbela-bench

fuzz: fuzz-build
	scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

fuzz-build: deps
	@scripts/install-deps.sh fuzz
	@CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DORBELA_FUZZ=ON -DORBELA_PLUGIN_FORMATS=OFF > /dev/null
	cmake --build build/fuzz -j $(JOBS) --target orbela-fuzz-state orbela-fuzz-settings

# Outside CI: each fuzzer until FUZZ_DEEP_RUNS executions (or FUZZ_DEEP_SECONDS), its finds kept in
# build/fuzz/fuzz-corpus; copy any input that crashed or hung into tests/fuzz/corpus.
fuzz-deep: fuzz-build
	scripts/run-fuzzers.sh build/fuzz $(FUZZ_DEEP_SECONDS) $(FUZZ_DEEP_RUNS)

tsan: deps
	@cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Release -DORBELA_TSAN=ON \
		-DORBELA_PLUGIN_FORMATS=OFF > /dev/null
	cmake --build build/tsan -j $(JOBS) --target orbela-threads
	DISPLAY= TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" build/tsan/tests/orbela-threads

# Host, bundles and tests built with AddressSanitizer in build/asan, running the host tests that
# close and reopen the editor under automation: a closed editor touched or left behind fails them.
editor-asan: deps
	@scripts/install-deps.sh test
	@cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBELA_SANITIZE=ON > /dev/null
	cmake --build build/asan -j $(JOBS) --target orbela-host orbela-host-tests ORBELA_VST3 ORBELA_LV2
	DISPLAY= build/asan/tests/hosts/orbela-host-tests --gtest_filter='*ClosingAndReopening*'

screenshots: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target orbela-tests
	DISPLAY= $(BUILD_DIR)/tests/orbela-tests --gtest_filter='*Snapshot*'

capture: configure
	@scripts/install-deps.sh capture
	cmake --build $(BUILD_DIR) -j $(JOBS) --target orbela-host orbela-render ORBELA_VST3
	tools/capture/capture-stage.sh $(BUILD_DIR)

soak: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target orbela-soak
	DISPLAY= $(BUILD_DIR)/tests/orbela-soak $(SOAK_HOURS)

stage-pictures: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target orbela-stage-pictures
	$(BUILD_DIR)/orbela-stage-pictures $(STAGE_PICTURES_DIR) $(PLACES)

clean:
	rm -rf build
