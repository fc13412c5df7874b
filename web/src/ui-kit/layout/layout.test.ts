import { Component, signal, viewChild } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideTranslateService } from '@ngx-translate/core';
import { of } from 'rxjs';

import { partTexts } from '../testing/part-texts';
import { AccordionComponent } from './accordion.component';
import { CardComponent } from './card.component';
import { FloatingSideMenuComponent, FloatingSideMenuSection } from './floating-side-menu.component';
import { HiddenDevContainerComponent } from './hidden-dev-container.component';
import { InfoBoxComponent } from './info-box.component';
import { ScrollbarComponent } from './scrollbar.component';
import { SidebarAccordionComponent } from './sidebar-accordion.component';

@Component({
  imports: [
    AccordionComponent,
    SidebarAccordionComponent,
    CardComponent,
    FloatingSideMenuComponent,
    HiddenDevContainerComponent,
    InfoBoxComponent,
  ],
  template: `
    <qor-accordion headline="MORE" [open]="open()" (openChange)="changes.push($event)">
      <p class="accordion-content">content</p>
    </qor-accordion>
    <qor-sidebar-accordion headline="FILTERS" titleSuffix="3"><p>side</p></qor-sidebar-accordion>
    <qor-card headline="PLAYERS">
      <span class="qor-card-header-extra">extra</span>
      <p>body</p>
    </qor-card>
    <qor-floating-side-menu
      [sections]="sections"
      [(selectedItemId)]="selected"
      newButtonLabel="NEW"
      newButtonIcon="add"
      (itemSelected)="picked.push($event)"
      (newClicked)="created = created + 1"
    />
    <qor-hidden-dev-container><span class="secret">dev</span></qor-hidden-dev-container>
    <qor-info-box type="warn" message="CAREFUL" />
  `,
})
class LayoutHost {
  readonly open = signal<boolean | undefined>(undefined);
  readonly changes: boolean[] = [];
  readonly sections: FloatingSideMenuSection[] = [
    { name: 'SCREENS', items: [{ id: 's1', name: of('Main') }, { id: 's2', name: of('Side') }] },
  ];
  readonly selected = signal<string | undefined>('s1');
  readonly picked: string[] = [];
  created = 0;
  readonly card = viewChild.required(CardComponent);
}

async function setUp() {
  TestBed.configureTestingModule({ providers: [provideTranslateService()] });
  const fixture = TestBed.createComponent(LayoutHost);
  await fixture.whenStable();
  const element = fixture.nativeElement as HTMLElement;
  return { fixture, host: fixture.componentInstance, element };
}

const text = (element: Element | null) => element?.textContent?.trim();

describe('qor-accordion', () => {
  it('starts open, follows a new value of open and toggles from its header, emitting each change', async () => {
    const { fixture, host, element } = await setUp();
    const content = () => element.querySelector('.accordion-content');
    expect(content()).not.toBeNull();

    host.open.set(false);
    await fixture.whenStable();
    expect(content()).toBeNull();

    element.querySelector<HTMLElement>('qor-accordion .header')?.click();
    await fixture.whenStable();
    expect(content()).not.toBeNull();
    expect(host.changes).toEqual([false, true]);
  });

  it('sidebar form: the headline with its suffix, expand_more while open and expand_less once closed', async () => {
    const { fixture, element } = await setUp();
    const header = () => element.querySelector('qor-sidebar-accordion .header');
    expect(partTexts(header())).toBe('expand_more FILTERS 3');
    element.querySelector<HTMLElement>('qor-sidebar-accordion .header')?.click();
    await fixture.whenStable();
    expect(partTexts(header())).toBe('expand_less FILTERS 3');
    expect(element.querySelector('qor-sidebar-accordion .content')).toBeNull();
  });
});

describe('qor-card', () => {
  it('has a header with the headline and the extra content, and scrolls its body to the end', async () => {
    const { host, element } = await setUp();
    expect(partTexts(element.querySelector('qor-card header'))).toBe('PLAYERS extra');
    const body = element.querySelector<HTMLElement>('qor-card .body')!;
    Object.defineProperty(body, 'scrollHeight', { value: 500 });
    host.card().scrollToBottom();
    expect(body.scrollTop).toBe(500);
  });
});

describe('qor-floating-side-menu', () => {
  it('marks the selected item, selects and emits a clicked one, and emits the new button', async () => {
    const { fixture, host, element } = await setUp();
    const items = () => [...element.querySelectorAll('qor-floating-side-menu .item')];
    expect(items().map((item) => [text(item), item.classList.contains('selected')])).toEqual([
      ['Main', true],
      ['Side', false],
    ]);

    (items()[1] as HTMLElement).click();
    element.querySelector<HTMLElement>('qor-floating-side-menu qor-button button')?.click();
    await fixture.whenStable();

    expect(host.picked).toEqual(['s2']);
    expect(host.selected()).toBe('s2');
    expect(items()[1].classList.contains('selected')).toBe(true);
    expect(host.created).toBe(1);
  });
});

describe('qor-hidden-dev-container', () => {
  it.each([
    { what: 'Alt, hidden on the release', hide: () => document.dispatchEvent(new KeyboardEvent('keyup', { key: 'Alt' })) },
    { what: 'the key d, hidden when the window loses focus', hide: () => window.dispatchEvent(new Event('blur')) },
  ])('shows its content while $what', async ({ what, hide }) => {
    const { fixture, element } = await setUp();
    const secret = () => element.querySelector('.secret');
    expect(secret()).toBeNull();

    const press = what.startsWith('Alt') ? { key: 'Alt', altKey: true } : { key: 'd' };
    document.dispatchEvent(new KeyboardEvent('keydown', press));
    await fixture.whenStable();
    expect(secret()).not.toBeNull();

    hide();
    await fixture.whenStable();
    expect(secret()).toBeNull();
  });
});

describe('qor-info-box', () => {
  it('warns with its icon and the translated message', async () => {
    const { element } = await setUp();
    expect(partTexts(element.querySelector('qor-info-box'))).toBe('report_problem CAREFUL');
  });
});

describe('qor-scrollbar', () => {
  @Component({
    imports: [ScrollbarComponent],
    template: `@if (shown()) {<qor-scrollbar><p class="scrolled">long</p></qor-scrollbar>}`,
  })
  class ScrollbarHost {
    readonly shown = signal(true);
  }

  // The scroll-bar facility measures its environment once, which takes the test DOM most of a second; on a busy
  // machine more than the usual time limit.
  it('wraps its content once rendered and lets it go with the container', { timeout: 30_000 }, async () => {
    const fixture = TestBed.createComponent(ScrollbarHost);
    await fixture.whenStable();
    const element = fixture.nativeElement as HTMLElement;
    expect(element.querySelector('qor-scrollbar [data-overlayscrollbars-viewport] .scrolled')).not.toBeNull();

    fixture.componentInstance.shown.set(false);
    await fixture.whenStable();
    expect(element.querySelector('qor-scrollbar')).toBeNull();
  });
});
