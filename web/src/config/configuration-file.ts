/** The build folder every build ships, tried when the current build's folder fails. */
export const FALLBACK_BUILD_FOLDER = 0;

/** Turns a parsed document into a checked value, or throws why it is refused. */
export type DocumentCheck<T> = (document: unknown) => T;

export type Fetcher = (path: string) => Promise<Response>;

export function configurationFilePath(buildFolder: number, sport: string, fileName: string): string {
  return `/shared-assets/${buildFolder}/app-configurations/${sport}/${fileName}`;
}

/**
 * Loads and checks a configuration file of the sport from the build's folder; on any failure (request, JSON, check)
 * once more from the fallback folder, whose failure is final.
 */
export async function loadConfigurationFile<T>(
  sport: string,
  buildNumber: number,
  fileName: string,
  check: DocumentCheck<T>,
  fetcher: Fetcher = (path) => fetch(path),
): Promise<T> {
  const attempt = async (buildFolder: number) =>
    check(await fetchDocument(configurationFilePath(buildFolder, sport, fileName), fetcher));
  try {
    return await attempt(buildNumber);
  } catch {
    return attempt(FALLBACK_BUILD_FOLDER);
  }
}

async function fetchDocument(path: string, fetcher: Fetcher): Promise<unknown> {
  const response = await fetcher(path);
  if (!response.ok) {
    throw new Error(`Request for ${path} failed with status ${response.status}`);
  }
  // The file server answers a missing file with the host page, which fails here.
  return response.json();
}
