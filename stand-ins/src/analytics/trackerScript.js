// The tag script the page loads: it takes over the command queue `_paq` (commands already queued and every
// later push) and sends each page view and event as a GET to the tracker address with the tracker's parameter
// names. It never sends credentials and never writes a cookie.
export const TRACKER_SCRIPT = `(function () {
  'use strict';
  var queue = (window._paq = window._paq || []);
  if (queue.takenOver) return;
  var state = { siteId: '', trackerUrl: '', customUrl: '', title: '', dimensions: {} };

  function send(extra) {
    if (!state.trackerUrl) return;
    var params = new URLSearchParams();
    params.set('idsite', state.siteId);
    params.set('rec', '1');
    params.set('url', state.customUrl || window.location.href);
    Object.keys(state.dimensions).forEach(function (id) { params.set('dimension' + id, state.dimensions[id]); });
    Object.keys(extra).forEach(function (key) { params.set(key, extra[key]); });
    var address = state.trackerUrl + (state.trackerUrl.indexOf('?') < 0 ? '?' : '&') + params.toString();
    window.fetch(address, { method: 'GET', credentials: 'omit', mode: 'no-cors', cache: 'no-store', keepalive: true }).catch(function () {});
  }

  var commands = {
    setSiteId: function (id) { state.siteId = String(id); },
    setTrackerUrl: function (url) { state.trackerUrl = String(url); },
    setCustomUrl: function (url) { state.customUrl = String(url); },
    setDocumentTitle: function (title) { state.title = String(title); },
    setCustomDimension: function (id, value) { state.dimensions[id] = String(value); },
    trackPageView: function (title) {
      send({ action_name: title !== undefined ? String(title) : state.title || window.document.title });
    },
    trackEvent: function (category, action, name) {
      var event = { e_c: String(category), e_a: String(action) };
      if (name !== undefined) event.e_n = String(name);
      send(event);
    },
  };

  // Cookies are never used, so the cookie and beacon switches need nothing; unknown commands are ignored.
  function run(command) {
    if (!Array.isArray(command) || !Object.prototype.hasOwnProperty.call(commands, command[0])) return;
    commands[command[0]].apply(null, command.slice(1));
  }

  var queued = queue.splice(0, queue.length);
  queue.takenOver = true;
  queue.push = function () {
    for (var i = 0; i < arguments.length; i += 1) run(arguments[i]);
    return queue.length;
  };
  queued.forEach(run);
})();
`;
