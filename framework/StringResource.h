#pragma once

#include <string>

// String resource `id` of the program: the resource of type "String" named by the decimal id
// (resources/string/<id>.txt), its bytes taken as they stand (GBK, no line end). A missing
// string reads as empty.
std::string LoadStr(int id);
