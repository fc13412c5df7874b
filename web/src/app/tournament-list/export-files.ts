import { strToU8, zipSync } from 'fflate';

import type { JsonRecord } from '../../engine/records/json';
import type { SportXMLFile } from '../../data/export/tournament-export.service';
import type { TransactionLogDump } from '../../data/tournament-store/stored-transaction';

export const EXPORT_FORMATS = ['SportXML', 'Export', 'Dump'] as const;
export type ExportFormat = (typeof EXPORT_FORMATS)[number];

/** The button text of each export format. */
export const EXPORT_FORMAT_LABELS: Record<ExportFormat, string> = {
  SportXML: 'TOURNAMENT_LIST-BTN-EXPORT_SPORT_XML',
  Export: 'TOURNAMENT_LIST-BTN-EXPORT',
  Dump: 'TOURNAMENT_LIST-BTN-EXPORT_DUMP',
};

/** What the three formats are made of. */
export interface ExportSources {
  exportTournamentAsSportXML(tournamentId: string): Promise<SportXMLFile[]>;
  exportTournament(tournamentId: string): Promise<JsonRecord>;
  exportDatabaseDump(tournamentId: string): Promise<TransactionLogDump>;
}

export interface ExportedFile {
  contents: Blob;
  name: string;
}

const JSON_TYPE = 'text/plain;charset=utf-8';

/** The tournament's name with everything but ASCII letters and digits as "_", as every file system takes it. */
export function safeFileName(name: string): string {
  return name.replace(/[^A-Za-z0-9]/g, '_');
}

/** Year, month and day in local time, without leading zeros: "2025-3-5". */
export function shortLocalDate(date: Date): string {
  return `${date.getFullYear()}-${date.getMonth() + 1}-${date.getDate()}`;
}

/** The file of one export of a tournament, listed with its name and date. */
export async function exportedFile(
  format: string,
  tournament: { _id: string; name: string; date: Date },
  sources: ExportSources,
): Promise<ExportedFile> {
  switch (format) {
    case 'SportXML': {
      const files = await sources.exportTournamentAsSportXML(tournament._id);
      // The XML files are small and many readers expect them uncompressed.
      const entries = Object.fromEntries(files.map((file) => [file.filename, [strToU8(file.data), { level: 0 }]]));
      return {
        contents: zipBlob(zipSync(entries as Parameters<typeof zipSync>[0])),
        name: `${shortLocalDate(tournament.date)} ${safeFileName(tournament.name)}_export.zip`,
      };
    }
    case 'Export': {
      const tree = await sources.exportTournament(tournament._id);
      return { contents: jsonBlob(tree), name: `${safeFileName(String(tree['name'] ?? ''))}_export.json` };
    }
    case 'Dump': {
      const dump = await sources.exportDatabaseDump(tournament._id);
      return { contents: jsonBlob(dump), name: `${safeFileName(dump.name)}_database-dump.json` };
    }
    default:
      throw new Error(`Unknown export format: ${format}`);
  }
}

/** A ZIP archive of text entries, deflated. */
export function deflatedZip(entries: Record<string, string>): Blob {
  const files = Object.fromEntries(Object.entries(entries).map(([name, text]) => [name, strToU8(text)]));
  return zipBlob(zipSync(files, { level: 6 }));
}

function jsonBlob(value: unknown): Blob {
  return new Blob([JSON.stringify(value, null, 2)], { type: JSON_TYPE });
}

function zipBlob(bytes: Uint8Array): Blob {
  return new Blob([bytes as BlobPart], { type: 'application/zip' });
}
