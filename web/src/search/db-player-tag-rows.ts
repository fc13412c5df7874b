import type { OrganizationConfig } from '../config/app-config';
import type { DBPlayer } from '../data/players/db-player';
import type { LocalDBPlayer } from '../data/players/local-db-player';

/** The tag naming a record's database: its text, the licence tooltip where there is one, and its style class. */
export interface DatabaseTag {
  text: string;
  licence?: string;
  styleClass: string;
}

const ORVL = 'playerdb-table_soccer-orvl';

const FIXED_TAGS: Readonly<Record<string, DatabaseTag>> = {
  local: { text: 'Local', styleClass: 'local' },
  'playerdb-table_soccer-wefo': { text: 'WEFO', styleClass: 'wefo' },
  'playerdb-table_soccer-jusk': { text: 'JUSK', styleClass: 'jusk' },
  'playerdb-table_soccer-drav': { text: 'DRAV', styleClass: 'drav' },
  'playerdb-table_soccer-zeb': { text: 'ZEB', styleClass: 'zeb' },
};

/** The database tag of a record; the organisations of the sport configuration by their short names. */
export function databaseTagOf(record: DBPlayer | LocalDBPlayer, organisations: readonly OrganizationConfig[]): DatabaseTag | undefined {
  if (record.source === ORVL) {
    const licence = 'nationalLicence' in record ? record.nationalLicence : undefined;
    return licence ? { text: `ORVL - ${licence}`, licence, styleClass: 'orvl' } : { text: 'ORVL', styleClass: 'orvl' };
  }
  const fixed = FIXED_TAGS[record.source];
  if (fixed) return fixed;
  const organisation = organisations.find((candidate) => candidate.playerDatabase === record.source);
  return organisation ? { text: organisation.shortName, styleClass: organisation.id } : undefined;
}

/** Categories shown as an icon; every other as its short text. */
export const CATEGORY_ICONS: Readonly<Record<string, string>> = { men: 'male', women: 'female', 'non-binary': 'transgender' };
