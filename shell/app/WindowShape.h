#pragma once

#include <string>

namespace qor::shell {

struct WindowShape {
    std::string label;
    std::string url;  // a path of the embedded files
    std::string title;
    int width = 0;
    int height = 0;
    int minWidth = 0;
    int minHeight = 0;
};

}  // namespace qor::shell
