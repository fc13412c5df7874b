import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { provideEnglishTranslations } from '../testing/english-translations';
import { DialogActionsComponent } from './dialog-actions.component';
import { DialogContentComponent } from './dialog-content.component';
import { DialogHeaderComponent } from './dialog-header.component';
import { DialogComponent, DialogStyle } from './dialog.component';
import { SpotlightDialogHeroComponent } from './spotlight-dialog-slots.component';
import { SpotlightDialogComponent } from './spotlight-dialog.component';

@Component({
  imports: [DialogComponent, DialogHeaderComponent, DialogContentComponent, DialogActionsComponent],
  template: `
    <qor-dialog [dialogStyle]="dialogStyle()">
      <qor-dialog-header title="COMMON-BTN-CLOSE" subtitle="COMMON-NO_NAME" [closeButtonVisible]="closable()" (close)="closed = closed + 1" />
      <qor-dialog-content><p>Body</p></qor-dialog-content>
      <qor-dialog-actions class="spread"><button type="button">OK</button></qor-dialog-actions>
    </qor-dialog>
  `,
})
class FramedDialog {
  readonly dialogStyle = signal<DialogStyle>('default');
  readonly closable = signal(true);
  closed = 0;
}

@Component({
  imports: [SpotlightDialogComponent, SpotlightDialogHeroComponent],
  template: `
    <qor-spotlight-dialog icon="celebration" iconTone="accent" [compact]="true">
      @if (withHero()) {
        <qor-spotlight-dialog-hero><img src="/hero.svg" alt="" /></qor-spotlight-dialog-hero>
      }
      <h2>Welcome</h2>
    </qor-spotlight-dialog>
  `,
})
class Spotlight {
  readonly withHero = signal(false);
}

/** A stand-in for the browser's size observer, which the test fires itself. */
class FakeResizeObserver {
  static readonly observers: FakeResizeObserver[] = [];
  readonly observed: Element[] = [];
  constructor(readonly callback: () => void) {
    FakeResizeObserver.observers.push(this);
  }
  observe(target: Element) {
    this.observed.push(target);
  }
  disconnect() {
    this.observed.length = 0;
  }
}

beforeEach(() => TestBed.configureTestingModule({ providers: [provideEnglishTranslations()] }));
afterEach(() => {
  vi.unstubAllGlobals();
  vi.useRealTimers();
  FakeResizeObserver.observers.length = 0;
});

describe('the dialog frame', () => {
  it('shows the translated title and subtitle and a close button that emits', async () => {
    const fixture = TestBed.createComponent(FramedDialog);
    await fixture.whenStable();
    const host = fixture.nativeElement as HTMLElement;
    expect(host.querySelector('qor-dialog-header h2')?.textContent?.trim()).toBe('Close (No name)');
    host.querySelector<HTMLElement>('qor-dialog-header qor-icon-button')?.click();
    expect(fixture.componentInstance.closed).toBe(1);
    expect(host.querySelector('qor-dialog-actions')?.classList.contains('spread')).toBe(true);

    fixture.componentInstance.closable.set(false);
    fixture.componentInstance.dialogStyle.set('info');
    await fixture.whenStable();
    expect(host.querySelector('qor-dialog-header qor-icon-button')).toBeNull();
    expect(host.querySelector('qor-dialog')?.classList.contains('info')).toBe(true);
  });

  it('marks the content scrollable while it is taller than its box, looked at on the next frame', async () => {
    vi.useFakeTimers();
    vi.stubGlobal('ResizeObserver', FakeResizeObserver);
    const fixture = TestBed.createComponent(FramedDialog);
    fixture.detectChanges();
    const content = (fixture.nativeElement as HTMLElement).querySelector('qor-dialog-content') as HTMLElement;
    let contentHeight = 300;
    Object.defineProperty(content, 'clientHeight', { get: () => 200 });
    Object.defineProperty(content, 'scrollHeight', { get: () => contentHeight });
    const [observer] = FakeResizeObserver.observers;
    expect(observer.observed.map((element) => element.className)).toEqual(['', 'content']);
    // A size observer reports once as it starts.
    observer.callback();
    await vi.advanceTimersByTimeAsync(20);
    fixture.detectChanges();
    expect(content.classList.contains('scrollable')).toBe(true);

    contentHeight = 150;
    observer.callback();
    fixture.detectChanges();
    expect(content.classList.contains('scrollable')).toBe(true);
    await vi.advanceTimersByTimeAsync(20);
    fixture.detectChanges();
    expect(content.classList.contains('scrollable')).toBe(false);

    fixture.destroy();
    expect(observer.observed).toEqual([]);
  });
});

describe('qor-spotlight-dialog', () => {
  it('shows the icon bubble in its tone, and only the hero when there is one', async () => {
    const fixture = TestBed.createComponent(Spotlight);
    await fixture.whenStable();
    const host = fixture.nativeElement as HTMLElement;
    expect(host.querySelector('qor-spotlight-dialog')?.classList.contains('compact')).toBe(true);
    expect(host.querySelector('.bubble.accent qor-icon')?.textContent).toBe('celebration');
    expect(host.querySelector('qor-spotlight-dialog .close button')?.getAttribute('tabindex')).toBe('-1');

    fixture.componentInstance.withHero.set(true);
    await fixture.whenStable();
    expect(host.querySelector('.bubble')).toBeNull();
    expect(host.querySelector('qor-spotlight-dialog-hero img')).not.toBeNull();
  });
});
