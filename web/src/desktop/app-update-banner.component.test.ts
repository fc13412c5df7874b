import { signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideTranslateService } from '@ngx-translate/core';

import { AppUpdateBannerComponent } from './app-update-banner.component';
import { AppUpdateService, UpdateStatus } from './app-update.service';

const READY_BANNER =
  'published_with_changes COMMON-UPDATE_BANNER-READY COMMON-UPDATE_BANNER-DISMISS COMMON-UPDATE_BANNER-RELOAD';

function bannerFor(status: UpdateStatus) {
  const state = signal(status);
  const updates = {
    updateDownloading: () => state() === 'downloading',
    updateAvailable: () => state() === 'ready' || state() === 'failed',
    dismissBanner: vi.fn(() => state.set('idle')),
    activateUpdate: vi.fn(async () => undefined),
  };
  TestBed.configureTestingModule({
    imports: [AppUpdateBannerComponent],
    providers: [provideTranslateService(), { provide: AppUpdateService, useValue: updates }],
  });
  const fixture = TestBed.createComponent(AppUpdateBannerComponent);
  fixture.detectChanges();
  const element = fixture.nativeElement as HTMLElement;
  const bars = () => Array.from(element.querySelectorAll('qor-snack-bar'));
  const button = (name: string) => element.querySelector<HTMLButtonElement>(`qor-snack-bar .${name}`);
  return { fixture, updates, bars, button };
}

describe('AppUpdateBannerComponent', () => {
  it.each([
    { status: 'idle' as const, shown: [] },
    {
      status: 'downloading' as const,
      shown: ['downloading COMMON-UPDATE_BANNER-DOWNLOADING COMMON-UPDATE_BANNER-DISMISS'],
    },
    { status: 'ready' as const, shown: [READY_BANNER] },
    { status: 'failed' as const, shown: [READY_BANNER] },
  ])('shows for $status: $shown', ({ status, shown }) => {
    const { bars } = bannerFor(status);
    const parts = (bar: Element) =>
      Array.from(bar.querySelectorAll('.icon, .headline, button')).map((part) => part.textContent?.trim());
    expect(bars().map((bar) => parts(bar).join(' '))).toEqual(shown);
  });

  it('Reload activates the update', () => {
    const { updates, button } = bannerFor('ready');
    button('primary-button')?.click();
    expect(updates.activateUpdate).toHaveBeenCalledTimes(1);
  });

  it('Dismiss hides the banner', async () => {
    const { fixture, updates, bars, button } = bannerFor('downloading');
    button('secondary-button')?.click();
    await fixture.whenStable();
    expect(updates.dismissBanner).toHaveBeenCalledTimes(1);
    expect(bars()).toEqual([]);
  });
});
