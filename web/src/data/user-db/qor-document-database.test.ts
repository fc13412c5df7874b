import type PouchDB from 'pouchdb-browser';

import { MemoryDocumentServer } from '../testing/memory-document-databases';
import type { DocumentDatabaseFactory } from './document-databases';
import { resolvePlayerConflict, winningRevision } from './player-conflicts';
import { QorDocumentDatabase } from './qor-document-database';

let server: MemoryDocumentServer;
let device: DocumentDatabaseFactory;
let database: QorDocumentDatabase;

beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  server = new MemoryDocumentServer();
  device = server.device();
  database = new QorDocumentDatabase('userdb-u1', device);
});

afterEach(() => vi.restoreAllMocks());

const conflict = () => Object.assign(new Error('Document update conflict'), { status: 409, name: 'conflict' });

describe('QorDocumentDatabase', () => {
  it('writes a document on its stored revision when it names none', async () => {
    const first = await database.upsert('doc', { type: 'note', text: 'a' });
    const second = await database.upsert('doc', { _id: 'ignored', text: 'b' });
    expect(second.rev.startsWith('2-')).toBe(true);
    expect(await database.get('doc')).toEqual({ _id: 'doc', _rev: second.rev, text: 'b' });
    // A revision of its own is kept, so a stale one conflicts and is written anew on the stored one.
    const third = await database.upsert('doc', { _rev: first.rev, text: 'c' });
    expect(third.rev.startsWith('3-')).toBe(true);
  });

  it('passes a conflict on after the third retry, four writes in all', async () => {
    const put = vi.spyOn(database, 'put').mockRejectedValue(conflict());
    await expect(database.upsert('doc', { text: 'a' })).rejects.toMatchObject({ status: 409 });
    expect(put).toHaveBeenCalledTimes(4);
  });

  it('retries until the write succeeds, and passes other failures on at once', async () => {
    const put = vi.spyOn(database, 'put');
    put.mockRejectedValueOnce(conflict()).mockRejectedValueOnce(conflict());
    await database.upsert('doc', { text: 'a' });
    expect(put).toHaveBeenCalledTimes(3);
    expect((await database.get('doc'))['text']).toBe('a');

    put.mockClear().mockRejectedValueOnce(Object.assign(new Error('quota'), { status: 500 }));
    await expect(database.upsert('doc', { text: 'b' })).rejects.toThrow('quota');
    expect(put).toHaveBeenCalledTimes(1);
  });

  it('removes a document that exists and ignores one that does not', async () => {
    await database.upsert('doc', { text: 'a' });
    await database.removeById('doc');
    await database.removeById('doc');
    await database.removeById('never');
    expect(await database.find('doc')).toBeUndefined();
  });

  it('lists the documents of a prefix, and no others', async () => {
    for (const id of ['player-A', 'player-\uffef', 'player', 'players', 'petanque-player-B', 'qor-user-settings']) {
      await database.upsert(id, { type: 'x' });
    }
    const ids = (await database.allDocsWithPrefix('player-')).map((document) => document._id);
    expect(ids).toEqual(['player-A', 'player-\uffef']);
  });
});

describe('player conflicts', () => {
  it.each([
    ['the later updatedAt', ['2-a', '2024-05-01T10:00:00.000Z'], ['2-b', '2024-05-01T09:00:00.000Z'], '2-a'],
    ['the greater revision at equal times', ['2-a', '2024-05-01T10:00:00.000Z'], ['2-b', '2024-05-01T10:00:00.000Z'], '2-b'],
    ['any time over none', ['3-z', undefined], ['2-a', '2024-05-01T10:00:00.000Z'], '2-a'],
  ])('keep %s', (_case, [firstRev, firstTime], [secondRev, secondTime], winner) => {
    const revision = (rev: string, updatedAt: string | undefined) => ({ _id: 'player-A', _rev: rev, updatedAt });
    const revisions = [revision(firstRev!, firstTime), revision(secondRev!, secondTime)];
    expect(winningRevision(revisions)._rev).toBe(winner);
    expect(winningRevision([...revisions].reverse())._rev).toBe(winner);
  });

  it('leave the winner as the only revision on both devices', async () => {
    const otherDevice = server.device();
    const other = new QorDocumentDatabase('userdb-u1', otherDevice);
    const remote = server.remote('http://db.test/userdb-7531');
    // One replication both ways of each device, one after the other.
    const replicateAll = async () => {
      for (const open of [device, otherDevice, device]) await open('userdb-u1', {}).sync(remote);
    };
    await database.upsert('player-A', { firstName: 'Ann', updatedAt: '2024-05-01T08:00:00.000Z' });
    await replicateAll();
    // Offline, each device edits the player.
    await database.upsert('player-A', { firstName: 'Anna', updatedAt: '2024-05-01T10:00:00.000Z' });
    await other.upsert('player-A', { firstName: 'Annie', updatedAt: '2024-05-01T09:00:00.000Z' });
    await replicateAll();

    const [conflicted] = await other.allDocsWithPrefix('player-', { conflicts: true });
    expect(conflicted!._conflicts).toHaveLength(1);
    await resolvePlayerConflict(other, 'player-A');
    await replicateAll();

    for (const device of [database, other]) {
      const [player] = await device.allDocsWithPrefix('player-', { conflicts: true });
      expect(player).toMatchObject({ firstName: 'Anna', updatedAt: '2024-05-01T10:00:00.000Z' });
      expect(player!._conflicts).toBeUndefined();
    }
  });
});

