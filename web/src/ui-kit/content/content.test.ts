import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideTranslateService, TranslateService } from '@ngx-translate/core';

import { MarkdownComponent } from './markdown.component';
import { ProgressBarComponent, progressPercent } from './progress-bar.component';
import { renderMarkdown } from './render-markdown';

describe('progressPercent', () => {
  it.each([
    { current: 50, max: 100, percent: 50 },
    { current: 150, max: 100, percent: 100 },
    { current: 3, max: 0, percent: 0 },
    { current: 3, max: -4, percent: 0 },
    { current: -3, max: 10, percent: 0 },
    { current: Number.NaN, max: 10, percent: 0 },
    { current: 5, max: Number.NaN, percent: 0 },
  ])('$current of $max fills $percent %', ({ current, max, percent }) =>
    expect(progressPercent(current, max)).toBe(percent),
  );

  it('is the width of the bar, also for values that are no number', async () => {
    const fixture = TestBed.createComponent(ProgressBarComponent);
    fixture.componentRef.setInput('current', 150);
    fixture.componentRef.setInput('max', 100);
    await fixture.whenStable();
    const fill = () => (fixture.nativeElement as HTMLElement).querySelector<HTMLElement>('.fill')!.style.width;
    expect(fill()).toBe('100%');

    fixture.componentRef.setInput('current', 'lots' as unknown as number);
    await fixture.whenStable();
    expect(fill()).toBe('0%');
  });
});

describe('renderMarkdown', () => {
  it.each([
    { what: 'one line break: two lines in one paragraph', text: 'one\ntwo', html: '<p>one<br>two</p>' },
    { what: 'an empty line: two paragraphs', text: 'one\n\ntwo', html: '<p>one</p>\n<p>two</p>' },
    { what: 'lists keep their items', text: '- a\n- b', html: '<ul>\n<li>a</li>\n<li>b</li>\n</ul>' },
    { what: 'formatting stays', text: '**bold** and *it*', html: '<p><strong>bold</strong> and <em>it</em></p>' },
    { what: 'nothing', text: undefined, html: '' },
  ])('$what', ({ text, html }) => expect(renderMarkdown(text).trim()).toBe(html));

  it.each([
    {
      what: 'a link opens apart, titled by its text',
      text: '[site](https://example.org)',
      html: '<p><a href="https://example.org" target="_blank" rel="noopener noreferrer" title="site">site</a></p>',
    },
    {
      what: 'a link keeps its own title',
      text: '[site](https://example.org "Our site")',
      html: '<p><a href="https://example.org" title="Our site" target="_blank" rel="noopener noreferrer">site</a></p>',
    },
    { what: 'a javascript: link keeps only its text', text: '[click](javascript:alert(1))', html: '<p>click</p>' },
    {
      what: 'scripts and event attributes go',
      text: 'a <script>alert(1)</script><img src="x.png" onerror="alert(1)">',
      html: '<p>a <img src="x.png"></p>',
    },
  ])('$what', ({ text, html }) => expect(renderMarkdown(text).trim()).toBe(html));
});

@Component({
  imports: [MarkdownComponent],
  template: `<qor-markdown [text]="text()" [doTranslate]="doTranslate()" [translateParams]="params()" />`,
})
class MarkdownHost {
  readonly text = signal<string | null>('WELCOME');
  readonly doTranslate = signal(true);
  readonly params = signal<Record<string, unknown>>({ name: '[Evil](https://evil.example) *x*', count: 2 });
}

describe('qor-markdown', () => {
  async function setUp() {
    TestBed.configureTestingModule({ providers: [provideTranslateService()] });
    const translate = TestBed.inject(TranslateService);
    translate.setTranslation('en', { WELCOME: 'Hello **{{name}}**, {{count}} new' });
    translate.setTranslation('de', { WELCOME: 'Hallo **{{name}}**' });
    translate.use('en');
    const fixture = TestBed.createComponent(MarkdownHost);
    await fixture.whenStable();
    const markdown = () => (fixture.nativeElement as HTMLElement).querySelector('qor-markdown')!;
    return { fixture, host: fixture.componentInstance, translate, markdown };
  }

  it('renders the translation with escaped parameters, so a name shows as typed and adds no link', async () => {
    const { markdown } = await setUp();
    expect(markdown().innerHTML).toBe('<p>Hello <strong>[Evil](https://evil.example) *x*</strong>, 2 new</p>');
    expect(markdown().querySelector('a')).toBeNull();
  });

  it('follows a language change, and renders an untranslated or missing text as it is', async () => {
    const { fixture, host, translate, markdown } = await setUp();
    translate.use('de');
    await fixture.whenStable();
    expect(markdown().textContent).toBe('Hallo [Evil](https://evil.example) *x*');

    host.doTranslate.set(false);
    host.text.set('plain *WELCOME*');
    await fixture.whenStable();
    expect(markdown().innerHTML).toBe('<p>plain <em>WELCOME</em></p>');

    host.text.set(null);
    await fixture.whenStable();
    expect(markdown().innerHTML).toBe('');
  });
});
