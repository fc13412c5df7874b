// One line per request: method, path without its query, status and time.
export function requestLog(log, service) {
  return (req, res, next) => {
    const started = process.hrtime.bigint();
    const route = req.originalUrl.split('?')[0];
    res.on('finish', () => {
      const ms = Number(process.hrtime.bigint() - started) / 1e6;
      log.info(service, `${req.method} ${route} ${res.statusCode} ${ms.toFixed(1)} ms`);
    });
    next();
  };
}
