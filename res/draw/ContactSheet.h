#pragma once

#include "Image.h"

namespace quillimer::draw {

// Every picture magnified, a small board at each tile size and the icons on a
// checkerboard, to judge the art at a glance.
Image ContactSheet();

}  // namespace quillimer::draw
