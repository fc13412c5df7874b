/** The first segment of a display window's routes; such windows keep only a replica of the tournament. */
export const DISPLAY_ROUTE_SEGMENT = 'display';

/** The first non-empty segment of an address's path, without query or fragment; undefined for the root. */
export function firstPathSegment(url: string): string | undefined {
  return url
    .split(/[?#]/, 1)[0]
    .split('/')
    .find((segment) => segment !== '');
}
