#pragma once

#include <string>
#include <string_view>

namespace qor::shell {

// The schemes the system's default handler may get: mail, phone, web.
bool isOpenableUrl(std::string_view url);

// Hands the URL to the desktop's default handler (never a shell); throws
// CommandError when none takes it.
void openWithDefaultHandler(const std::string& url);

}  // namespace qor::shell
