/**
 * The user pool address the pool client is given, when the configuration names one. Tokens and passwords travel
 * to it, so it must be HTTPS, or plain HTTP only to this machine (a local stand-in).
 */
export function checkedPoolEndpoint(endpoint: string | undefined): string | undefined {
  if (endpoint === undefined) {
    return undefined;
  }
  let url: URL;
  try {
    url = new URL(endpoint);
  } catch {
    throw new Error(`The user pool address "${endpoint}" is no valid URL`);
  }
  if (url.protocol === 'https:' || (url.protocol === 'http:' && isLoopbackHost(url.hostname))) {
    return endpoint;
  }
  throw new Error(`The user pool address "${endpoint}" must use HTTPS, or HTTP on a loopback address`);
}

// URL has already normalised the host: IPv4 in dotted decimal, IPv6 in brackets, names in lower case.
function isLoopbackHost(hostname: string): boolean {
  return hostname === 'localhost' || hostname === '[::1]' || /^127\.\d+\.\d+\.\d+$/.test(hostname);
}
