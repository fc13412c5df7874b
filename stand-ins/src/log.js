// Console output of the stand-ins. Lines never carry request bodies, headers or query strings,
// so no token, password or code reaches them.
export function createLog(quiet) {
  const write = quiet ? () => {} : (line) => process.stdout.write(`${line}\n`);
  return {
    info: (service, message) => write(`[${service}] ${message}`),
    error: (service, message, error) => write(`[${service}] ${message}: ${error?.stack ?? error}`),
  };
}
