#pragma once

#include <stdexcept>
#include <string>

namespace qor {

// A seed request that asks for teams where the seeding cannot take them.
class SeedingNotSupportedError : public std::invalid_argument {
public:
    explicit SeedingNotSupportedError(const std::string& message) : std::invalid_argument(message) {}
};

// Poule finals asked for before every place of the poules is decided.
class PouleNotFinishedError : public std::invalid_argument {
public:
    explicit PouleNotFinishedError(const std::string& reason)
        : std::invalid_argument("Poule is not finished: " + reason) {}
};

}  // namespace qor
