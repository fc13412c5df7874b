/*
 * Performs one blocking GET with libcurl and returns the status and the whole body in memory. Each
 * call has its own handle and header list, and both are freed on every way out, exceptions
 * included. Only transport failures throw: a 404 comes back as a normal response, so callers have
 * to look at the status.
 */
#include "shell/services/update/HttpClient.h"

#include <curl/curl.h>
#include <gio/gio.h>

#include <memory>

#include "shell/bridge/CommandCall.h"

namespace qor::shell {

namespace {

// curl calls this for each piece of the body, with the string set as CURLOPT_WRITEDATA. Returning
// any other number than the bytes received would abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// The desktop's proxy for this URL, when it names one; curl itself reads the
// proxy variables of the environment.
std::string desktopProxy(const std::string& url) {
    GProxyResolver* resolver = g_proxy_resolver_get_default();
    gchar** proxies = g_proxy_resolver_lookup(resolver, url.c_str(), nullptr, nullptr);
    std::string proxy;
    if (proxies != nullptr && proxies[0] != nullptr && std::string(proxies[0]) != "direct://") proxy = proxies[0];
    g_strfreev(proxies);
    return proxy;
}

}  // namespace

HttpResponse httpGet(const HttpRequest& request) {
    // A static is initialised once, even when threads arrive together. A failure is remembered, so
    // every later call throws as well.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) throw CommandError("the HTTP client cannot start");
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) throw CommandError("the HTTP client cannot start");
    HttpResponse response;
    curl_slist* headers = nullptr;
    for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, &curl_slist_free_all);
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, request.userAgent.c_str());
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes curl match the certificate's name against the host.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.certificateAuthority.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, request.certificateAuthority.c_str());
    }
    const std::string proxy = desktopProxy(request.url);
    if (!proxy.empty()) curl_easy_setopt(handle, CURLOPT_PROXY, proxy.c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 30L);
    // A stalled transfer ends instead of hanging the update for ever.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Less than one byte per second over 60 seconds ends the transfer. No total limit is set, so a
    // slow download that keeps moving may go on.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
    // Keeps curl from using signals for its timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
    const CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK) throw CommandError(std::string("the request failed: ") + curl_easy_strerror(result));
    // After redirects this is the status of the last response.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

}  // namespace qor::shell
