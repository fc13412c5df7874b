/** One version of the changelog as the picture column needs it. */
export interface VersionWithImages {
  name: string;
  images?: readonly unknown[];
}

const hasImages = (version: VersionWithImages) => (version.images?.length ?? 0) > 0;

/**
 * The version whose pictures the changelog shows once the heading at `visibleIndex` scrolls into view: the nearest
 * version at or above it (towards the newest) with images; when none is found and none was chosen yet, the first
 * version with images; else the current choice stays.
 */
export function pictureVersion(
  versions: readonly VersionWithImages[],
  visibleIndex: number,
  current: VersionWithImages | undefined,
): VersionWithImages | undefined {
  for (let index = Math.min(visibleIndex, versions.length - 1); index >= 0; --index) {
    if (hasImages(versions[index])) return versions[index];
  }
  return current ?? versions.find(hasImages);
}
