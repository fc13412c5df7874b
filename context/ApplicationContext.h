#pragma once

#include <string>

#include "context/config/AppConfig.h"
#include "context/files/EmbeddedFileTable.h"
#include "context/grants/GrantTable.h"

namespace qor::context {

// Everything the shell needs to start, fixed at build time.
struct ApplicationContext {
    std::string configFileName;
    AppConfig config;
    const GrantTable* grants = nullptr;
    const EmbeddedFileTable* webFiles = nullptr;
};

// Reads the configuration compiled into this build; throws ConfigError when
// it is malformed.
ApplicationContext buildApplicationContext();

}  // namespace qor::context
