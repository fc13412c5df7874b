import { Component, input } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { TranslateService } from '@ngx-translate/core';

import { provideEnglishTranslations } from '../testing/english-translations';
import { NamedRound, roundDisplayName } from './round-display-name';
import { RoundNameComponent } from './round-name.component';

@Component({
  imports: [RoundNameComponent],
  template: '<qor-round-name [round]="round()" [short]="short()" />',
})
class RoundHost {
  readonly round = input.required<NamedRound>();
  readonly short = input(false);
}

beforeEach(() => {
  TestBed.configureTestingModule({ providers: [provideEnglishTranslations({ 'COMMON-BARRAGE_ROUND': 'Barrage {index}' })] });
});

describe('round names', () => {
  it.each([
    { round: { index: 0 }, short: false, name: 'Round 1' },
    { round: { index: 0 }, short: true, name: '1' },
    { round: { index: 3, name: 'FINALS', nameParams: { denominator: 4 } }, short: false, name: '1/4 Finals' },
    { round: { index: 3, name: 'FINALS', nameParams: { denominator: 1 } }, short: true, name: 'Final' },
    { round: { index: 3, name: 'FINALS', nameParams: { denominator: 8 } }, short: true, name: '1/8' },
    { round: { index: 1, name: 'THIRD_PLACE' }, short: false, name: 'Third Place' },
  ])('calls $round (short: $short) "$name"', async ({ round, short, name }) => {
    expect(roundDisplayName(TestBed.inject(TranslateService), round, { short })).toBe(name);

    const fixture = TestBed.createComponent(RoundHost);
    fixture.componentRef.setInput('round', round);
    fixture.componentRef.setInput('short', short);
    await fixture.whenStable();
    expect((fixture.nativeElement as HTMLElement).textContent).toBe(name);
  });

  it('names a round without name by the default key given', () => {
    const translate = TestBed.inject(TranslateService);
    expect(roundDisplayName(translate, { index: 1 }, { defaultKey: 'COMMON-BARRAGE_ROUND' })).toBe('Barrage 2');
  });

  it('follows a change of language', async () => {
    const fixture = TestBed.createComponent(RoundHost);
    fixture.componentRef.setInput('round', { index: 4 });
    await fixture.whenStable();
    const translate = TestBed.inject(TranslateService);
    translate.setTranslation('de', { 'COMMON-TOURNAMENT-ROUND_NAME': 'Runde {index}' });
    translate.use('de');
    await fixture.whenStable();
    expect((fixture.nativeElement as HTMLElement).textContent).toBe('Runde 5');
  });
});
