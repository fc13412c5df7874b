import { TestBed } from '@angular/core/testing';
import { BehaviorSubject } from 'rxjs';

import { provideEnglishTranslations } from '../testing/english-translations';
import type { QorTag, TagSource } from './tag-source';
import { tagSuggestions } from './tag-suggestions';
import { TAG_COMMIT_DELAY_MS, TagsComponent } from './tags.component';

const RED: QorTag = { _id: 't-red', name: 'red team', color: 'red' };
const BLUE: QorTag = { _id: 't-blue', name: 'blue', color: 'blue' };

function fakeSource(known: QorTag[]) {
  const calls: string[] = [];
  const source: TagSource = {
    allTags: new BehaviorSubject(known),
    newTag: (name) => {
      calls.push(`new ${name}`);
      return { _id: `n-${name}`, name: name.trim().toLowerCase(), color: 'grey' };
    },
    addTag: (id) => {
      calls.push(`add ${id}`);
      return known.find((tag) => tag._id === id)!;
    },
    removeTag: (id) => void calls.push(`remove ${id}`),
  };
  return { source, calls };
}

async function editor(selected: QorTag[], known = [RED, BLUE]) {
  TestBed.configureTestingModule({ providers: [provideEnglishTranslations()] });
  const { source, calls } = fakeSource(known);
  const fixture = TestBed.createComponent(TagsComponent);
  fixture.componentRef.setInput('tagManager', source);
  fixture.componentRef.setInput('selectedTags', selected);
  const changes: QorTag[][] = [];
  fixture.componentInstance.tagsChanged.subscribe((tags) => changes.push(tags));
  await fixture.whenStable();
  const host = fixture.nativeElement as HTMLElement;
  const input = host.querySelector<HTMLInputElement>('input.entry')!;
  const type = async (text: string, key: string) => {
    input.value = text;
    input.dispatchEvent(new Event('input'));
    input.dispatchEvent(new KeyboardEvent('keydown', { key, cancelable: true }));
    await fixture.whenStable();
  };
  const chips = () => Array.from(host.querySelectorAll('.chip .name')).map((chip) => chip.textContent);
  return { fixture, host, input, calls, changes, type, chips };
}

describe('tag suggestions', () => {
  it.each([
    { text: '', selected: [], names: ['red team', 'blue'] },
    { text: 'TEAM', selected: [], names: ['red team'] },
    { text: 'e', selected: [{ ...BLUE, _id: 'other' }], names: ['red team'] },
    { text: 'x', selected: [], names: [] },
  ])('"$text" with $selected.length selected gives $names', ({ text, selected, names }) =>
    expect(tagSuggestions([RED, BLUE], selected, text).map((tag) => tag.name)).toEqual(names),
  );
});

describe('qor-tags', () => {
  const afterCommitDelay = () => new Promise((resolve) => setTimeout(resolve, TAG_COMMIT_DELAY_MS + 20));

  it.each(['Enter', ','])('%s makes a tag of the typed text, 100 ms later', async (key) => {
    const { fixture, calls, changes, type, chips, input } = await editor([]);
    await type('  Newcomer ', key);
    expect(calls).toEqual([]);
    await afterCommitDelay();
    await fixture.whenStable();
    expect(calls).toEqual(['new Newcomer']);
    expect(chips()).toEqual(['newcomer']);
    expect(changes.map((tags) => tags.map((tag) => tag._id))).toEqual([['n-Newcomer']]);
    expect(input.value).toBe('');
  });

  it('adds nothing for blank text', async () => {
    const { fixture, calls, changes, type } = await editor([]);
    await type('   ', ',');
    await afterCommitDelay();
    await fixture.whenStable();
    expect([calls, changes]).toEqual([[], []]);
  });

  it('adds a chosen suggestion by its id', async () => {
    const { fixture, host, calls, changes, input, chips } = await editor([]);
    input.dispatchEvent(new Event('focus'));
    await fixture.whenStable();
    const blue = Array.from(host.querySelectorAll<HTMLElement>('.suggestion')).find((row) => row.textContent?.includes('blue'))!;
    blue.dispatchEvent(new MouseEvent('mousedown', { cancelable: true }));
    await fixture.whenStable();
    expect(calls).toEqual(['add t-blue']);
    expect(chips()).toEqual(['blue']);
    expect(changes).toHaveLength(1);
  });

  it('chooses the known tag for its name typed in another case', async () => {
    const { fixture, calls, type, chips } = await editor([]);
    await type('BLUE', ',');
    await afterCommitDelay();
    await fixture.whenStable();
    expect(calls).toEqual(['add t-blue']);
    expect(chips()).toEqual(['blue']);
  });

  it('removes a chip by its labelled button and calls removeTag', async () => {
    const { fixture, host, calls, changes, chips } = await editor([RED, BLUE]);
    host.querySelector<HTMLElement>('button[aria-label="remove red team"]')!.click();
    await fixture.whenStable();
    expect(calls).toEqual(['remove t-red']);
    expect(chips()).toEqual(['blue']);
    expect(changes.map((tags) => tags.map((tag) => tag._id))).toEqual([['t-blue']]);
  });
});
