// Image paths are written against the fallback build's folder, with or without the leading slash.
const FALLBACK_FOLDER_PREFIXES = ['/shared-assets/0/', 'shared-assets/0/'];

/** A path into the fallback build's shared assets, pointed at the given build's folder; other paths stay. */
export function toBuildAssetPath(path: string, buildNumber: number): string {
  const prefix = FALLBACK_FOLDER_PREFIXES.find((candidate) => path.startsWith(candidate));
  return prefix === undefined ? path : `/shared-assets/${buildNumber}/${path.slice(prefix.length)}`;
}
