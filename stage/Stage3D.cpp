#include "stage/Stage3D.h"

Stage3D::Stage3D() = default;

Stage3D::~Stage3D() = default;

void Stage3D::step(float) {}
