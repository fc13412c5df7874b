import { ErrorHandler, Provider } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { NotEnoughEntriesError } from '../../engine/core-error';
import { provideEnglishTranslations } from '../../ui-kit/testing/english-translations';
import { ToastService } from '../../ui-kit/toasts/toast.service';
import { QOR_ERROR_REPORT_HANDLER } from './error-report-handler';
import { GlobalErrorHandler } from './global-error-handler';
import { LastErrorService } from './last-error.service';
import { provideGlobalErrorHandler } from './provide-global-error-handler';

function setUp(providers: Provider[] = []) {
  TestBed.configureTestingModule({ providers: [provideEnglishTranslations(), provideGlobalErrorHandler(), ...providers] });
  const handler = TestBed.inject(ErrorHandler);
  expect(handler).toBe(TestBed.inject(GlobalErrorHandler));
  return { handler, lastError: TestBed.inject(LastErrorService).lastError };
}

/** Each toast on the page as its text and button. */
const toasts = () =>
  Array.from(document.querySelectorAll('.qor-snackbar.error')).map((pane) => ({
    text: pane.querySelector('.text')?.textContent,
    button: pane.querySelector('button')?.textContent?.trim(),
  }));

function rejection(reason: unknown): Event {
  return Object.assign(new Event('unhandledrejection', { cancelable: true }), { reason });
}

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  vi.spyOn(console, 'warn').mockImplementation(() => undefined);
});

afterEach(() => {
  TestBed.resetTestingModule();
  history.replaceState(null, '', '/');
  vi.restoreAllMocks();
});

describe('GlobalErrorHandler', () => {
  it('shows an unhandled rejection once, with "Close" while no report is offered', () => {
    const { lastError } = setUp();
    const event = rejection('boom');
    window.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(true);
    expect(toasts()).toEqual([{ text: 'boom', button: 'Close' }]);
    expect(lastError()).toEqual(expect.objectContaining({ name: 'string', message: 'boom', url: location.href }));
    expect(lastError()).not.toHaveProperty('stack');
  });

  it('offers the report where one is bound, looked up at the failure', () => {
    const openReport = vi.fn();
    const { handler } = setUp([{ provide: QOR_ERROR_REPORT_HANDLER, useValue: { openReport } }]);
    handler.handleError(new Error('Stage not found'));
    expect(toasts()).toEqual([{ text: 'Stage not found', button: 'Report problem' }]);
    document.querySelector<HTMLButtonElement>('.qor-snackbar button')?.click();
    expect(openReport).toHaveBeenCalledTimes(1);
    expect(toasts()).toEqual([]);
  });

  it('shows the toast without report when looking the report up fails', () => {
    const { handler } = setUp([
      {
        provide: QOR_ERROR_REPORT_HANDLER,
        useFactory: () => {
          throw new Error('not ready');
        },
      },
    ]);
    handler.handleError('boom');
    expect(toasts()).toEqual([{ text: 'boom', button: 'Close' }]);
    expect(console.warn).toHaveBeenCalledWith(expect.stringContaining('Could not resolve the error report handler: not ready'));
  });

  it.each([
    { what: 'a thrown number', error: 42, name: 'number', message: 'An unknown error occurred' },
    { what: 'an empty text', error: '', name: 'string', message: 'An unknown error occurred' },
    { what: 'nothing', error: undefined, name: 'undefined', message: 'An unknown error occurred' },
    { what: 'a record', error: { code: 7 }, name: 'object', message: 'An unknown error occurred' },
    {
      what: 'an engine error',
      error: new NotEnoughEntriesError(NotEnoughEntriesError.KEY, { disciplineShortName: 'S', disciplineName: 'Singles' }),
      name: 'NotEnoughEntriesError',
      message: 'Not enough entries to start [S] Singles',
    },
  ])('records and shows $what as "$message"', ({ error, name, message }) => {
    const { handler, lastError } = setUp();
    handler.handleError(error);
    expect(lastError()).toEqual(expect.objectContaining({ name, message }));
    expect(toasts().map((toast) => toast.text)).toEqual([message]);
  });

  it('keeps the first 4,000 characters of a long stack', () => {
    const { handler, lastError } = setUp();
    const error = new Error('deep');
    error.stack = 'x'.repeat(10_000);
    handler.handleError(error);
    expect(lastError()?.stack).toBe('x'.repeat(4_000));
  });

  it('handles a window error by its error, or by the event without one', () => {
    const { lastError } = setUp();
    const withError = new ErrorEvent('error', { error: new TypeError('x is undefined'), cancelable: true });
    window.dispatchEvent(withError);
    expect(withError.defaultPrevented).toBe(true);
    expect(lastError()).toEqual(expect.objectContaining({ name: 'TypeError', message: 'x is undefined' }));

    window.dispatchEvent(new ErrorEvent('error', { message: 'Script error.' }));
    expect(lastError()).toEqual(expect.objectContaining({ name: 'ErrorEvent', message: 'Script error.' }));
  });

  it.each([
    { path: '/display', toasts: 0 },
    { path: '/display?x=1#top', toasts: 0 },
    { path: '/display/tvx/T1', toasts: 0 },
    { path: '/display/edit', toasts: 1 },
    { path: '/display/standalone-editor', toasts: 1 },
    { path: '/displays', toasts: 1 },
  ])('on $path shows $toasts toasts, and always records', ({ path, toasts: count }) => {
    history.replaceState(null, '', path);
    const { handler, lastError } = setUp();
    handler.handleError('boom');
    expect(toasts()).toHaveLength(count);
    expect(lastError()?.message).toBe('boom');
  });

  it('sends a failure of its own handling to the console only', () => {
    const { handler, lastError } = setUp();
    const errToast = vi.spyOn(TestBed.inject(ToastService), 'errToast').mockImplementation(() => {
      throw new Error('no overlay');
    });
    expect(() => handler.handleError('boom')).not.toThrow();
    expect(errToast).toHaveBeenCalledTimes(1);
    expect(lastError()?.message).toBe('boom');
    expect(console.error).toHaveBeenCalledWith('The error handler failed:', expect.any(Error), 'while handling:', 'boom');
  });
});
