import { TestBed } from '@angular/core/testing';
import { provideTranslateService } from '@ngx-translate/core';
import { describe, expect, it } from 'vitest';

import type { DisplayWidget } from '../../../config/display/qor-display-config';
import type { WidgetControlValues } from '../widget-definition';
import { UserTextWidgetComponent } from './user-text-widget.component';

const widget: DisplayWidget = {
  _id: 'u1',
  type: 'user-text',
  x: 0,
  y: 0,
  cols: 6,
  rows: 2,
  options: { globalUserText: 'stored text', fontSize: 30 },
};

function show(controls: WidgetControlValues | undefined): HTMLElement {
  TestBed.configureTestingModule({ providers: [provideTranslateService({ lang: 'en' })] });
  const fixture = TestBed.createComponent(UserTextWidgetComponent);
  fixture.componentRef.setInput('config', widget);
  fixture.componentRef.setInput('displayWidgetControlValues', controls);
  fixture.detectChanges();
  return fixture.nativeElement.querySelector('.user-text') as HTMLElement;
}

describe('UserTextWidgetComponent', () => {
  it('shows the global text as lines without a gap, in the size and columns of its controls', () => {
    const text = show({ _global: { globalUserText: 'Hello\n\nWorld' }, u1: { fontSize: '40', columnCount: 2 } });
    expect(text.innerHTML).toBe('<p>Hello<br>World</p>');
    expect(text.style.fontSize).toBe('40px');
    expect(text.style.columnCount).toBe('2');
    expect(text.style.textAlign).toBe('left');
  });

  it.each<[string, WidgetControlValues | undefined, string]>([
    ['nothing without a global text, ignoring the stored one', undefined, ''],
    ['a script\'s text, not the script', { _global: { globalUserText: '<script>alert(1)</script>' } }, ''],
    [
      'formatting without scripts',
      { _global: { globalUserText: '**Hi** <img src="x" onerror="alert(1)">' } },
      '<strong>Hi</strong>',
    ],
  ])('shows %s', (_case, controls, expected) => {
    const text = show(controls);
    expect(text.querySelector('script, [onerror]')).toBeNull();
    expect(text.innerHTML).toContain(expected);
  });

  it('shows images only from data URLs', () => {
    const pixel = 'data:image/png;base64,iVBORw0KGgo=';
    const text = show({
      _global: { globalUserText: `![a](https://tracker.test/a.png) ![b](${pixel}) <img src="//tracker.test/b.png">` },
    });
    expect([...text.querySelectorAll('img')].map((image) => image.getAttribute('src'))).toEqual([pixel]);
  });
});
