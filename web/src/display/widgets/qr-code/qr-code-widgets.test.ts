import { TestBed } from '@angular/core/testing';
import { beforeEach, describe, expect, it, vi } from 'vitest';

import { AppConfigService } from '../../../config/app-config.service';
import type { DisplayGeneralConfig, DisplayWidget } from '../../../config/display/qor-display-config';
import { qrCodePicture } from './qr-code-path';
import { QrCodeWidgetComponent } from './qr-code-widget.component';
import { ResultPageQrCodeWidgetComponent } from './result-page-qr-code-widget.component';

const LIVE = 'https://live.test/';

const widget = (type: string, options: Record<string, unknown>): DisplayWidget => ({
  _id: 'q1',
  type,
  x: 0,
  y: 0,
  cols: 2,
  rows: 2,
  options,
});

describe('the QR code widgets', () => {
  beforeEach(() =>
    TestBed.configureTestingModule({
      providers: [{ provide: AppConfigService, useValue: { getLiveResultsUrl: () => LIVE } }],
    }),
  );

  function qrCode(options: Record<string, unknown>) {
    const fixture = TestBed.createComponent(QrCodeWidgetComponent);
    fixture.componentRef.setInput('config', widget('qr-code', options));
    fixture.detectChanges();
    return { fixture, element: fixture.nativeElement as HTMLElement };
  }

  function resultPage(options: Record<string, unknown>, generalConfig?: DisplayGeneralConfig) {
    const fixture = TestBed.createComponent(ResultPageQrCodeWidgetComponent);
    fixture.componentRef.setInput('config', widget('result-page-qr-code', options));
    fixture.componentRef.setInput('generalConfig', generalConfig);
    fixture.detectChanges();
    return { fixture, element: fixture.nativeElement as HTMLElement };
  }

  const path = (element: HTMLElement) => element.querySelector('path.dark');

  it.each<[string, Record<string, unknown>, string, string]>([
    ['its own text in the text colour', { qrContent: 'Hello', color: 'default' }, 'Hello', 'var(--color-external-text)'],
    ['the live results without a text', { qrContent: '' }, LIVE, 'var(--color-external-text)'],
    ['in the primary colour', { qrContent: 'Hello', color: 'primary' }, 'Hello', 'var(--color-external-primary)'],
    ['in the secondary colour', { color: 'secondary' }, LIVE, 'var(--color-external-secondary)'],
  ])('draws %s', (_case, options, encoded, color) => {
    const { element } = qrCode(options);
    const picture = qrCodePicture(encoded);
    expect(path(element)?.getAttribute('d')).toBe(picture.path);
    expect((path(element) as SVGElement).style.fill).toBe(color);
    expect(element.querySelector('svg')?.getAttribute('viewBox')).toBe(`0 0 ${picture.size} ${picture.size}`);
  });

  it('draws again when its options change', () => {
    const { fixture, element } = qrCode({ qrContent: 'Hello' });
    fixture.componentRef.setInput('config', widget('qr-code', { qrContent: 'Bye' }));
    fixture.detectChanges();
    expect(path(element)?.getAttribute('d')).toBe(qrCodePicture('Bye').path);
  });

  it('draws the result page, and clears the cell without one', () => {
    const url = 'https://results.test/cup';
    const { fixture, element } = resultPage({ color: 'primary' }, { resultPageUrl: url });
    expect(path(element)?.getAttribute('d')).toBe(qrCodePicture(url).path);
    fixture.componentRef.setInput('generalConfig', { resultPageUrl: '' });
    fixture.detectChanges();
    expect(element.querySelector('svg')).toBeNull();
    expect(resultPage({}).element.querySelector('svg')).toBeNull();
  });

  it('logs a code that cannot be made and draws nothing', () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { element } = resultPage({}, { resultPageUrl: 'x'.repeat(8000) });
    expect(element.querySelector('svg')).toBeNull();
    expect(errors.mock.calls.flat().join(' ')).toContain('Error generating QR code');
    errors.mockRestore();
  });
});
