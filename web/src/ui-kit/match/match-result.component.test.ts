import { TestBed } from '@angular/core/testing';

import { loadEngine } from '../../engine/engine-module-loader';
import { EncounterResult } from '../../engine/records/match';
import { ENGINE_LOAD_TIMEOUT_MS } from '../../engine/testing/engine-load-timeout';
import { MatchResultComponent } from './match-result.component';

async function render(encounters: EncounterResult[]) {
  const fixture = TestBed.createComponent(MatchResultComponent);
  fixture.componentRef.setInput('encounters', encounters);
  await fixture.whenStable();
  const host = fixture.nativeElement as HTMLElement;
  return {
    fixture,
    text: () => [...host.querySelectorAll('.box span')].map((part) => part.textContent?.trim()).join(' '),
    marks: () => ['left', 'right', 'draw'].filter((mark) => host.classList.contains(mark)),
  };
}

describe('qor-match-result', () => {
  beforeAll(() => loadEngine(), ENGINE_LOAD_TIMEOUT_MS);

  it.each<{ what: string; encounters: EncounterResult[]; text: string; marks: string[] }>([
    { what: 'one set 7:5', encounters: [[[7, 5]]], text: '7 : 5', marks: ['left'] },
    { what: 'one set 3:7', encounters: [[[3, 7]]], text: '3 : 7', marks: ['right'] },
    {
      what: 'two encounters won 2:0 and 1:2 in sets',
      encounters: [
        [
          [7, 1],
          [7, 2],
        ],
        [
          [7, 3],
          [1, 7],
          [2, 7],
        ],
      ],
      text: '1 : 1',
      marks: ['left', 'right', 'draw'],
    },
    { what: 'no encounters', encounters: [], text: '- : -', marks: [] },
    { what: 'one set with a missing score', encounters: [[[7, null]]], text: '7 : -', marks: [] },
  ])('shows $what as "$text"', async ({ encounters, text, marks }) => {
    const result = await render(encounters);
    expect(result.text()).toBe(text);
    expect(result.marks()).toEqual(marks);
  });

  it('follows new encounters', async () => {
    const result = await render([[[7, 5]]]);
    result.fixture.componentRef.setInput('encounters', [[[5, 7]]]);
    await result.fixture.whenStable();
    expect([result.text(), result.marks()]).toEqual(['5 : 7', ['right']]);
  });
});
