import { TestBed } from '@angular/core/testing';
import { firstValueFrom } from 'rxjs';

import { loadEngine } from '../../engine/engine-module-loader';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { LocalDBPlayer } from './local-db-player';
import { TagManager } from './tag-manager';

beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

let tags: TagManager;

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
  tags = TestBed.inject(TagManager);
});

afterEach(() => {
  TestBed.resetTestingModule();
  vi.restoreAllMocks();
});

const playerWith = (...tagged: { _id: string; name: string; color: string }[]) => ({
  ...LocalDBPlayer.withoutRef('player-X'),
  tags: tagged,
});

const names = async () => (await firstValueFrom(tags.allTags)).map((tag) => `${tag.name}:${tag.color}`);

describe('TagManager', () => {
  it('gives new tags the palette in order, and finds a tag by its trimmed lower-case name', async () => {
    const first = tags.newTag('Beginner');
    const second = tags.newTag('club');
    expect([first.color, second.color]).toEqual(['lila', 'turquise']);
    expect(first._id).toMatch(/^qor:/);
    expect(tags.newTag('  BEGINNER ')).toBe(first);
    expect(await names()).toEqual(['beginner:lila', 'club:turquise']);
  });

  it('takes the least used colour next, the first of equals in palette order', () => {
    tags.collectTags([
      playerWith({ _id: 'a', name: 'a', color: 'lila' }, { _id: 'b', name: 'b', color: 'red' }),
      playerWith({ _id: 'c', name: 'c', color: 'lila' }, { _id: 'a', name: 'a', color: 'lila' }),
    ]);
    expect(tags.getNextColor()).toBe('turquise');
    tags.newTag('d');
    expect(tags.getNextColor()).toBe('petrol');
  });

  it('frees the colour of a tag whose last use is removed, and ignores unknown ones', async () => {
    const beginner = tags.newTag('beginner');
    tags.newTag('club');
    tags.addTag(beginner._id);
    tags.removeTag(beginner._id);
    expect(await names()).toEqual(['beginner:lila', 'club:turquise']);
    tags.removeTag(beginner._id);
    expect(await names()).toEqual(['club:turquise']);
    expect(tags.getNextColor()).toBe('lila');
    tags.removeTag('never');
    expect(() => tags.addTag('never')).toThrow('Tag not found');
  });

  it('starts anew from the players with reset, and imports a tag only once', async () => {
    tags.newTag('old');
    tags.collectTags([playerWith({ _id: 'g', name: 'gold', color: 'gold' })], true);
    expect(await names()).toEqual(['gold:gold']);
    expect(tags.getNextColor()).toBe('lila');
    tags.importTag({ _id: 'h', name: 'home', color: 'lila' });
    tags.importTag({ _id: 'h', name: 'home', color: 'lila' });
    expect(await names()).toEqual(['gold:gold', 'home:lila']);
    expect(tags.getNextColor()).toBe('turquise');
  });
});
