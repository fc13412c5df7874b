/*
 * Supplies the JavaScript that lets a page send commands to the shell. The script binds the page's
 * fetch once, when it runs, and later calls go through that binding even if the page replaces
 * window.fetch.
 */
#include "shell/bridge/BridgeScript.h"

namespace qor::shell {

std::string_view bridgeScript() {
    // Headers from options are copied last, so they can replace the Content-Type set from the
    // argument kind. Encoding keeps a name within one path segment: plugin:fs|write_file is sent
    // as plugin%3Afs%7Cwrite_file. An empty response body yields null.
    return R"js((function () {
  const send = window.fetch.bind(window);
  const endpoint = 'qor://localhost/__qor_ipc/';
  async function invoke(command, args, options) {
    const headers = {};
    let body;
    if (args instanceof Uint8Array || args instanceof ArrayBuffer) {
      body = args;
      headers['Content-Type'] = 'application/octet-stream';
    } else {
      body = JSON.stringify(args === undefined ? {} : args);
      headers['Content-Type'] = 'application/json';
    }
    const extra = options && options.headers;
    if (extra) {
      const pairs = extra instanceof Headers ? Array.from(extra.entries()) : Object.entries(extra);
      for (const [name, value] of pairs) headers[name] = value;
    }
    const response = await send(endpoint + encodeURIComponent(command), { method: 'POST', headers, body });
    const text = await response.text();
    const value = text ? JSON.parse(text) : null;
    if (!response.ok) throw value;
    return value;
  }
  Object.defineProperty(window, '__QOR_IPC__', { value: Object.freeze({ invoke }) });
})();)js";
}

}  // namespace qor::shell
