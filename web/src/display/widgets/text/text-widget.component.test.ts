import { TestBed } from '@angular/core/testing';
import { describe, expect, it } from 'vitest';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import { TextWidgetComponent } from './text-widget.component';

const widget = (options: Record<string, unknown>): DisplayWidget => ({
  _id: 't1',
  type: 'text',
  x: 0,
  y: 0,
  cols: 2,
  rows: 1,
  options,
});

// A box of the given height, 200 px wide, whose text fits up to `largest` px.
function show(options: Record<string, unknown>, boxHeight: number, largest: number): HTMLElement {
  const fixture = TestBed.createComponent(TextWidgetComponent);
  fixture.componentRef.setInput('config', widget({ ...options, fontSize: 1 }));
  fixture.detectChanges();
  const host = fixture.nativeElement as HTMLElement;
  const box = host.querySelector('.box') as HTMLElement;
  const text = host.querySelector('.text') as HTMLElement;
  const overflow = () => (parseFloat(text.style.fontSize) > largest ? 1000 : 0);
  Object.defineProperty(box, 'clientWidth', { get: () => 200 });
  Object.defineProperty(box, 'clientHeight', { get: () => boxHeight });
  Object.defineProperty(box, 'scrollWidth', { get: () => 200 + overflow() });
  Object.defineProperty(box, 'scrollHeight', { get: () => boxHeight + overflow() });
  fixture.componentRef.setInput('config', widget(options));
  fixture.detectChanges();
  return text;
}

describe('TextWidgetComponent', () => {
  it.each<[string, Record<string, unknown>, number, number, string]>([
    ['the chosen size when fixed', { fitMode: 'fixed', fontSize: 24 }, 10, 0, '24px'],
    ['the chosen size when it fits', { fitMode: 'shrink', fontSize: 24 }, 100, 30, '24px'],
    ['a shrunk size', { fitMode: 'shrink', fontSize: 24 }, 100, 17, '17px'],
    ['shrinking without a stored mode', { fontSize: 24 }, 100, 17, '17px'],
    ['6 for "Text Widget!" in a 10 px box filled', { fitMode: 'fill', fontSize: 24 }, 10, 6, '6px'],
    ['a chosen size as text', { fitMode: 'fixed', fontSize: '30' }, 10, 0, '30px'],
  ])('draws %s', (_case, options, boxHeight, largest, expected) => {
    expect(show(options, boxHeight, largest).style.fontSize).toBe(expected);
  });

  it('shows its content as text, with the defaults of absent options', () => {
    const text = show({ content: '<b>Welcome</b>', fitMode: 'fixed', fontSize: 24 }, 10, 0);
    expect(text.textContent?.trim()).toBe('<b>Welcome</b>');
    expect(text.querySelector('b')).toBeNull();
    expect(text.style.fontWeight).toBe('400');
    expect(text.style.textAlign).toBe('left');
    expect(text.parentElement?.classList).toContain('align-middle');
    expect(show({ fitMode: 'fixed', fontSize: 24 }, 10, 0).textContent?.trim()).toBe('Text Widget!');
  });
});
