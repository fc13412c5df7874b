import { TestBed } from '@angular/core/testing';

import { provideEnglishTranslations } from '../testing/english-translations';
import { ToastService } from './toast.service';

function toastService(): ToastService {
  TestBed.configureTestingModule({
    providers: [provideEnglishTranslations({ 'COMMON-SAVED': 'Saved {what}', 'COMMON-RETRY': 'Retry' })],
  });
  return TestBed.inject(ToastService);
}

/** The toasts on the page: their panel classes, text and button. */
const shown = () =>
  Array.from(document.querySelectorAll<HTMLElement>('.qor-snackbar')).map((pane) => ({
    classes: pane.className.split(' ').filter((name) => ['qor', 'qor-snackbar', 'ok', 'error'].includes(name)),
    text: pane.querySelector('.text')?.textContent,
    button: pane.querySelector('button')?.textContent?.trim(),
  }));

/** Milliseconds until the shown toast goes. */
async function lifetime(): Promise<number> {
  let elapsed = 0;
  while (shown().length > 0 && elapsed < 200_000) {
    await vi.advanceTimersByTimeAsync(1_000);
    elapsed += 1_000;
  }
  return elapsed;
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});

afterEach(() => {
  TestBed.resetTestingModule();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('ToastService', () => {
  it('shows a translated toast for 4 seconds, without a button', async () => {
    toastService().toast('COMMON-SAVED', { what: 'the courts' });
    expect(shown()).toEqual([{ classes: ['qor', 'qor-snackbar', 'ok'], text: 'Saved the courts', button: undefined }]);
    expect(await lifetime()).toBe(4_000);
  });

  it.each([
    { what: 'an error with an action', options: { action: { label: 'COMMON-RETRY', onAction: () => undefined } }, ms: 15_000 },
    { what: 'an error without action', options: {}, ms: 100_000 },
    {
      what: 'an error with an action and 5,000 ms',
      options: { action: { label: 'COMMON-RETRY', onAction: () => undefined }, duration: 5_000 },
      ms: 5_000,
    },
  ])('keeps $what for $ms ms', async ({ options, ms }) => {
    toastService().errToast('COMMON-SAVED', undefined, options);
    expect(await lifetime()).toBe(ms);
  });

  it('labels an error toast without action "Close", which only closes it', () => {
    toastService().errToast('Disk full');
    expect(shown()).toEqual([{ classes: ['qor', 'qor-snackbar', 'error'], text: 'Disk full', button: 'Close' }]);
    document.querySelector<HTMLButtonElement>('.qor-snackbar button')?.click();
    expect(shown()).toEqual([]);
  });

  it('closes the toast and calls back when its action is pressed', async () => {
    const onAction = vi.fn();
    toastService().errToast('Upload failed', undefined, { action: { label: 'COMMON-RETRY', onAction } });
    expect(shown()[0].button).toBe('Retry');
    document.querySelector<HTMLButtonElement>('.qor-snackbar button')?.click();
    expect(onAction).toHaveBeenCalledTimes(1);
    expect(shown()).toEqual([]);
    // The closed toast's timer is gone with it.
    await vi.advanceTimersByTimeAsync(20_000);
    expect(onAction).toHaveBeenCalledTimes(1);
  });

  it('appends a detail after ": " and writes it to the console', () => {
    toastService().errToast('Upload failed', 'HTTP 503');
    expect(shown()[0].text).toBe('Upload failed: HTTP 503');
    expect(console.error).toHaveBeenCalledWith('HTTP 503');
  });

  it('replaces the shown toast with a new one, whose time counts afresh', async () => {
    const toasts = toastService();
    toasts.errToast('first');
    await vi.advanceTimersByTimeAsync(1_000);
    toasts.toast('COMMON-SAVED', { what: 'all' });
    expect(shown().map((toast) => toast.text)).toEqual(['Saved all']);
    expect(await lifetime()).toBe(4_000);
  });

  it('reads the toast out to assistive technology', async () => {
    toastService().errToast('Disk full');
    await vi.advanceTimersByTimeAsync(200);
    const announcer = document.querySelector('.cdk-live-announcer-element');
    expect(announcer?.textContent).toBe('Disk full');
    expect(announcer?.getAttribute('aria-live')).toBe('assertive');
  });
});
