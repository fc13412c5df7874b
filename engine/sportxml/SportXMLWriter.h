#pragma once

#include <string>
#include <utility>

#include "engine/sportxml/SportModel.h"

namespace qor {

// Writes one group's sport model as the XML text of a `sport` document.
class SportXMLWriter {
public:
    explicit SportXMLWriter(SportModel model) : model_(std::move(model)) {}

    // The whole document; named so because `export` is a C++ keyword.
    std::string exportText() const;

private:
    SportModel model_;
};

}  // namespace qor
