#pragma once

// How far, in pixels, the pointer travels with a button held before a drag begins (the
// desktop's setting).
int DragThreshold();
