import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { FormControl, ReactiveFormsModule } from '@angular/forms';
import { provideTranslateService, TranslateService } from '@ngx-translate/core';

import { ratingAt, starFill } from './star-rating';
import { StarRatingComponent } from './star-rating.component';

describe('the star rating rules', () => {
  const strip = { left: 0, width: 120 };

  it.each([
    { x: 55, halves: true, rating: 2.5 },
    { x: 55, halves: false, rating: 3 },
    { x: 10, halves: true, rating: 0 },
    { x: 0, halves: true, rating: 0 },
    { x: 31, halves: true, rating: 1.5 },
    { x: 110, halves: true, rating: 5 },
    { x: 150, halves: true, rating: 5 },
  ])('a pointer at $x px of 120 px gives $rating (halves: $halves)', ({ x, halves, rating }) =>
    expect(ratingAt(x, strip, 5, halves)).toBe(rating),
  );

  it('draws full, half and empty stars for a rating', () => {
    expect([1, 2, 3, 4, 5].map((star) => starFill(star, 2.5))).toEqual(['full', 'full', 'half', 'empty', 'empty']);
    expect([1, 2, 3].map((star) => starFill(star, 3))).toEqual(['full', 'full', 'full']);
  });
});

@Component({
  imports: [ReactiveFormsModule, StarRatingComponent],
  template: `
    <qor-star-rating class="free" [(rating)]="rating" [readonly]="readonly()" />
    <qor-star-rating class="bound" [formControl]="control" [allowHalfStar]="false" [showValue]="false" />
  `,
})
class RatingHost {
  readonly rating = signal<number | null>(2);
  readonly readonly = signal(false);
  readonly control = new FormControl<number | null>(4);
}

async function setUp() {
  TestBed.configureTestingModule({ providers: [provideTranslateService()] });
  const translate = TestBed.inject(TranslateService);
  translate.setTranslation('en', { 'COMMON-STAR_RATING-LABEL': 'Rating: {{value}} out of {{max}} stars' });
  translate.use('en');
  const fixture = TestBed.createComponent(RatingHost);
  await fixture.whenStable();
  const element = fixture.nativeElement as HTMLElement;
  const strip = (which: string) => element.querySelector<HTMLElement>(`qor-star-rating.${which} .stars`)!;
  const icons = (which: string) =>
    [...strip(which).querySelectorAll('qor-icon')].map((icon) =>
      icon.classList.contains('filled') ? (icon.querySelector('path[opacity]') ? 'half' : 'full') : 'empty',
    );
  const key = async (which: string, name: string) => {
    strip(which).dispatchEvent(new KeyboardEvent('keydown', { key: name }));
    await fixture.whenStable();
  };
  return { fixture, host: fixture.componentInstance, element, strip, icons, key };
}

describe('qor-star-rating', () => {
  it('moves a hover rating with the keys from focus on and commits it with Enter', async () => {
    const { fixture, host, strip, icons, key, element } = await setUp();
    strip('free').dispatchEvent(new FocusEvent('focus'));
    await key('free', 'ArrowRight');
    await key('free', 'ArrowUp');
    expect(icons('free')).toEqual(['full', 'full', 'full', 'empty', 'empty']);
    expect(strip('free').getAttribute('aria-label')).toBe('Rating: 3 out of 5 stars');
    expect(host.rating()).toBe(2);

    await key('free', 'ArrowLeft');
    await key('free', 'Enter');
    expect(host.rating()).toBe(2.5);
    expect(element.querySelector('qor-star-rating.free .value')?.textContent).toBe('2.5');

    await key('free', 'End');
    await key('free', ' ');
    expect(host.rating()).toBe(5);
    await key('free', 'Home');
    expect(icons('free')).toEqual(['empty', 'empty', 'empty', 'empty', 'empty']);

    strip('free').dispatchEvent(new FocusEvent('blur'));
    await fixture.whenStable();
    expect(icons('free')).toEqual(['full', 'full', 'full', 'full', 'full']);
  });

  it('steps whole stars without halves and writes the bound form control', async () => {
    const { host, strip, key } = await setUp();
    strip('bound').dispatchEvent(new FocusEvent('focus'));
    await key('bound', 'ArrowDown');
    await key('bound', 'Enter');
    expect(host.control.value).toBe(3);
    expect([host.control.dirty, host.control.touched]).toEqual([true, true]);
  });

  it('commits a press at the pointer position, and ignores all input while read-only', async () => {
    const { fixture, host, strip } = await setUp();
    strip('free').getBoundingClientRect = () => ({ left: 100, width: 120 }) as DOMRect;
    strip('free').dispatchEvent(new PointerEvent('pointerdown', { clientX: 155 }));
    await fixture.whenStable();
    expect(host.rating()).toBe(2.5);

    host.readonly.set(true);
    await fixture.whenStable();
    strip('free').dispatchEvent(new PointerEvent('pointerdown', { clientX: 210 }));
    strip('free').dispatchEvent(new KeyboardEvent('keydown', { key: 'End' }));
    expect(host.rating()).toBe(2.5);
  });
});
