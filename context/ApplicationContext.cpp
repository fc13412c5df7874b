/*
 * Turns the compiled-in text into an owned configuration and attaches the grant and web file
 * tables, which the context only points to and does not own.
 */
#include "context/ApplicationContext.h"

#include "context/config/AppConfigParse.h"
#include "context/config/BuiltInConfig.h"

namespace qor::context {

ApplicationContext buildApplicationContext() {
    ApplicationContext context;
    context.configFileName = std::string(builtInConfigFileName());
    context.config = parseAppConfig(builtInConfigText());
    context.grants = &builtInGrants();
    context.webFiles = &webFiles();
    return context;
}

}  // namespace qor::context
