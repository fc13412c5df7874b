/*
 * Maps the sport model to a tree of XML elements and appends its text to a fixed prolog. The
 * helper functions mirror the nesting of the model, building an element and adding its children in
 * list order. Absent values are carried into the tree and are left out when it is written.
 */
#include "engine/sportxml/SportXMLWriter.h"

#include <utility>
#include <vector>

#include "engine/sportxml/XmlElement.h"

namespace qor {
namespace {

using xml::XmlElement;

XmlElement satzElement(const SportSatz& satz) {
    return {"satz", {{"heim", satz.heim}, {"gast", satz.gast}}};
}

XmlElement spielElement(const SportSpiel& spiel) {
    XmlElement element{"spiel", {{"heim", spiel.heim}, {"gast", spiel.gast}, {"no", spiel.no}}};
    for (const SportSatz& satz : spiel.satz) element.children.push_back(satzElement(satz));
    return element;
}

XmlElement rundeElement(const SportRunde& runde) {
    XmlElement element{"runde", {{"no", runde.no}}};
    for (const SportSpiel& spiel : runde.spiel) element.children.push_back(spielElement(spiel));
    return element;
}

XmlElement spielerElement(const SportSpieler& spieler) {
    return {"spieler",
            {{"name", spieler.name},
             {"nachname", spieler.nachname},
             {"vorname", spieler.vorname},
             {"verein", spieler.verein},
             {"spielerpass", spieler.spielerpass}}};
}

XmlElement meldungElement(const SportMeldung& meldung) {
    XmlElement element{"meldung", {{"name", meldung.name}, {"platz", meldung.platz}}};
    for (const SportSpieler& spieler : meldung.spieler) element.children.push_back(spielerElement(spieler));
    return element;
}

XmlElement disziplinElement(const SportDisziplin& disziplin) {
    XmlElement element{"disziplin", {{"name", disziplin.name}, {"system", disziplin.system}}};
    // All registrations come before the first round, whatever order the model was filled in.
    for (const SportMeldung& meldung : disziplin.meldung) element.children.push_back(meldungElement(meldung));
    for (const SportRunde& runde : disziplin.runde) element.children.push_back(rundeElement(runde));
    return element;
}

}  // namespace

std::string SportXMLWriter::exportText() const {
    // The prolog ends with a line break, since appendXml starts the root element without adding
    // one.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE sport SYSTEM \"sport.dtd\">\n";
    // The root has no attributes and exactly one disziplin, written one level deeper with two
    // blanks of indent.
    xml::appendXml(text, XmlElement{"sport", {}, {disziplinElement(model_.disziplin)}});
    return text;
}

}  // namespace qor
