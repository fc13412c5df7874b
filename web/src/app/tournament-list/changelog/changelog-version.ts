/** One item of a changelog list: its Markdown, else the short summary. */
export interface ChangelogItem {
  descriptionMarkdown?: string;
  internalSummary?: string;
}

export interface ChangelogImage {
  src: string;
  alt: string;
}

/** One version of the changelog, as the cloud service lists them, newest first. */
export interface ChangelogVersion {
  name: string;
  date: string;
  infos?: string;
  newFeatures?: ChangelogItem[];
  improvements?: ChangelogItem[];
  bugs?: ChangelogItem[];
  images?: ChangelogImage[];
}

/** localStorage: the application version with build number whose changelog was opened last. */
export const CHANGELOG_SEEN_KEY = 'changelogSeen';

/** Whether the changelog of this version is still unseen. */
export function newVersionUnseen(currentVersion: string, storage: Pick<Storage, 'getItem'> = localStorage): boolean {
  return storage.getItem(CHANGELOG_SEEN_KEY) !== currentVersion;
}
