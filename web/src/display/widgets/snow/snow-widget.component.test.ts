import { TestBed } from '@angular/core/testing';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

import { AppConfigService } from '../../../config/app-config.service';
import type { DisplayWidget } from '../../../config/display/qor-display-config';
import type { WidgetControlValues } from '../widget-definition';
import { SnowWidgetComponent } from './snow-widget.component';

const widget: DisplayWidget = { _id: 'sn1', type: 'snow', x: 0, y: 0, cols: 24, rows: 14, layerIndex: 3, options: {} };

describe('display-app-snow-widget', () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'requestAnimationFrame', 'cancelAnimationFrame', 'Date'] });
    // The test DOM has no drawing; the flakes are counted instead.
    vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockReturnValue(null);
    TestBed.configureTestingModule({ providers: [{ provide: AppConfigService, useValue: { getLiveResultsUrl: () => '' } }] });
  });

  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  function show(controls: WidgetControlValues | undefined) {
    const fixture = TestBed.createComponent(SnowWidgetComponent);
    const host = fixture.nativeElement as HTMLElement;
    Object.defineProperty(host, 'clientWidth', { get: () => 1920 });
    Object.defineProperty(host, 'clientHeight', { get: () => 1080 });
    fixture.componentRef.setInput('config', widget);
    fixture.componentRef.setInput('displayWidgetControlValues', controls);
    fixture.detectChanges();
    const flakes = () => {
      fixture.detectChanges();
      return fixture.componentInstance.flakeCount;
    };
    return { fixture, flakes };
  }

  const enabled = (on: boolean): WidgetControlValues => ({ sn1: { enabled: on } });

  it('starts a second after it appears and adds five flakes a second, one at a time', async () => {
    const { flakes } = show(enabled(true));
    await vi.advanceTimersByTimeAsync(1000);
    expect(flakes()).toBe(0);
    await vi.advanceTimersByTimeAsync(200);
    expect(flakes()).toBe(1);
    await vi.advanceTimersByTimeAsync(800);
    expect(flakes()).toBe(5);
  });

  it('stops and clears when turned off, and falls again when turned on', async () => {
    const { fixture, flakes } = show(enabled(true));
    await vi.advanceTimersByTimeAsync(1000);
    flakes();
    await vi.advanceTimersByTimeAsync(1000);
    expect(flakes()).toBe(5);
    fixture.componentRef.setInput('displayWidgetControlValues', enabled(false));
    expect(flakes()).toBe(0);
    await vi.advanceTimersByTimeAsync(1000);
    expect(flakes()).toBe(0);
    fixture.componentRef.setInput('displayWidgetControlValues', enabled(true));
    flakes();
    await vi.advanceTimersByTimeAsync(400);
    expect(flakes()).toBe(2);
  });

  it('stays clear while not enabled', async () => {
    const { flakes } = show(enabled(false));
    await vi.advanceTimersByTimeAsync(5000);
    expect(flakes()).toBe(0);
  });

  it('stops when the full-screen mode changes and starts again a second later', async () => {
    const { flakes } = show(enabled(true));
    await vi.advanceTimersByTimeAsync(2000);
    document.dispatchEvent(new Event('fullscreenchange'));
    expect(flakes()).toBe(0);
    await vi.advanceTimersByTimeAsync(1000);
    expect(flakes()).toBe(0);
    await vi.advanceTimersByTimeAsync(200);
    expect(flakes()).toBe(1);
  });
});
