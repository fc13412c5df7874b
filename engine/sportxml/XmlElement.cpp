/*
 * Writes an element tree as indented text by recursion, appending to one string passed through the
 * whole call chain. Attribute values are escaped, while element and attribute names are written as
 * given.
 */
#include "engine/sportxml/XmlElement.h"

#include "engine/sportxml/XmlText.h"

namespace qor::xml {
namespace {

void appendIndent(std::string& out, int level) {
    // Level 2 gives four blanks.
    out.append(static_cast<std::size_t>(level) * 2, ' ');
}

void appendOpeningTag(std::string& out, const XmlElement& element) {
    out += '<';
    out += element.name;
    for (const XmlAttribute& attribute : element.attributes) {
        // An absent value drops the attribute, while an empty text is still written as an empty
        // one.
        if (!attribute.value) continue;
        out += ' ';
        out += attribute.name;
        out += "=\"";
        out += escapedText(*attribute.value);
        out += '"';
    }
    out += '>';
}

void appendClosingTag(std::string& out, const XmlElement& element) {
    out += "</";
    out += element.name;
    out += ">\n";
}

}  // namespace

void appendXml(std::string& out, const XmlElement& element, int level) {
    appendIndent(out, level);
    appendOpeningTag(out, element);
    if (element.children.empty()) {
        appendClosingTag(out, element);
        return;
    }
    out += '\n';
    for (const XmlElement& child : element.children) appendXml(out, child, level + 1);
    appendIndent(out, level);
    appendClosingTag(out, element);
}

}  // namespace qor::xml
