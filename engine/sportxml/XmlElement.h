#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qor::xml {

// An attribute without a value is not written.
struct XmlAttribute {
    std::string name;
    std::optional<std::string> value{};
};

// An element with attributes in the order given and child elements; text content is not needed.
struct XmlElement {
    std::string name;
    std::vector<XmlAttribute> attributes{};
    std::vector<XmlElement> children{};
};

// One element per line, indented by two blanks per level below `level`, each line ending in "\n"; an
// element without children is its opening tag directly followed by its closing tag.
void appendXml(std::string& out, const XmlElement& element, int level = 0);

}  // namespace qor::xml
