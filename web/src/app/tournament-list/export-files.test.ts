import { unzipSync, strFromU8 } from 'fflate';

import { exportedFile, ExportSources } from './export-files';

const tree = { name: 'Ö-Cup #1', version: 21 };
const dump = { name: 'Ö-Cup #1', transactions: [] };
const sources: ExportSources = {
  exportTournamentAsSportXML: () =>
    Promise.resolve([
      { filename: 'Open.xml', data: '<a/>' },
      { filename: 'Doubles.xml', data: '<b/>' },
    ]),
  exportTournament: () => Promise.resolve(tree),
  exportDatabaseDump: () => Promise.resolve(dump),
};
const tournament = { _id: 'qor:1', name: 'Ö-Cup #1', date: new Date(2025, 2, 5, 23, 30) };

describe('exportedFile', () => {
  it.each([
    ['Export', '__Cup__1_export.json', tree],
    ['Dump', '__Cup__1_database-dump.json', dump],
  ])('%s is named %s and holds JSON indented by two', async (format, name, content) => {
    const file = await exportedFile(format, tournament, sources);
    expect(file.name).toBe(name);
    expect(file.contents.type).toBe('text/plain;charset=utf-8');
    expect(await file.contents.text()).toBe(JSON.stringify(content, null, 2));
  });

  it('SportXML is a ZIP of the stored XML files, named by the local date', async () => {
    const file = await exportedFile('SportXML', tournament, sources);
    expect(file.name).toBe('2025-3-5 __Cup__1_export.zip');
    const entries = unzipSync(new Uint8Array(await file.contents.arrayBuffer()));
    expect(Object.keys(entries)).toEqual(['Open.xml', 'Doubles.xml']);
    expect(strFromU8(entries['Open.xml'])).toBe('<a/>');
  });

  it('refuses a format it does not know', async () => {
    await expect(exportedFile('X', tournament, sources)).rejects.toThrow('Unknown export format: X');
  });
});
