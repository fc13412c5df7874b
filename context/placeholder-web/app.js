// Stands in for the web application in the shell's test builds: shows which
// sport the shell reports.
(function () {
  const status = document.getElementById('status');
  const desktop = window.__QOR_DESKTOP__;
  status.textContent = desktop ? 'Desktop shell, sport ' + desktop.sport : 'Running in a browser';
})();
