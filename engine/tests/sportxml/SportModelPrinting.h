/*
 * Prints model parts for GoogleTest, which finds the PrintTo overloads by argument-dependent
 * lookup in their namespace. A registration prints its players through the list helper, and quotes
 * keep an empty text apart from a missing one.
 */
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/sportxml/SportModel.h"

namespace qor {

// Readable test failures: a model part as its values in member order, "-" for a missing one.
inline void printText(const SportText& text, std::ostream* os) {
    *os << (text ? "\"" + *text + "\"" : std::string("-"));
}

template <class Part>
void printList(const std::vector<Part>& parts, std::ostream* os) {
    *os << "[";
    // Looked up when the template is instantiated, so overloads declared further down are found
    // too.
    for (const Part& part : parts) PrintTo(part, os);
    *os << "]";
}

inline void PrintTo(const SportSatz& satz, std::ostream* os) {
    *os << "satz(";
    printText(satz.heim, os);
    *os << ":";
    printText(satz.gast, os);
    *os << ")";
}

inline void PrintTo(const SportSpieler& spieler, std::ostream* os) {
    *os << "spieler(";
    // Pointers avoid copying the five texts.
    for (const SportText* text :
         {&spieler.name, &spieler.nachname, &spieler.vorname, &spieler.verein, &spieler.spielerpass}) {
        printText(*text, os);
        *os << " ";
    }
    *os << ")";
}

inline void PrintTo(const SportMeldung& meldung, std::ostream* os) {
    *os << "\n  meldung(";
    printText(meldung.name, os);
    *os << " ";
    printText(meldung.platz, os);
    *os << " ";
    printList(meldung.spieler, os);
    *os << ")";
}

}  // namespace qor
