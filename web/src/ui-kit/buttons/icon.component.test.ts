import { TestBed } from '@angular/core/testing';

import { BUILT_IN_ICON_NAMES, BUILT_IN_ICON_PICTURES } from './built-in-icons';
import { IconComponent } from './icon.component';
import { QOR_ICON_PICTURES } from './icon-pictures';

function renderIcon(icon: string, filled = false) {
  const fixture = TestBed.createComponent(IconComponent);
  fixture.componentRef.setInput('icon', icon);
  fixture.componentRef.setInput('filled', filled);
  fixture.detectChanges();
  return fixture.nativeElement as HTMLElement;
}

afterEach(() => vi.restoreAllMocks());

describe('IconComponent', () => {
  it.each(BUILT_IN_ICON_NAMES)('draws %s from its own picture', (name) => {
    const element = renderIcon(name);
    const svg = element.querySelector('svg.qor-svg-icon');
    const picture = BUILT_IN_ICON_PICTURES[name];
    expect(svg?.getAttribute('viewBox')).toBe(`0 0 ${picture?.width} ${picture?.height}`);
    expect(svg?.querySelectorAll('path').length).toBe(picture?.shapes.length);
    expect(element.classList.contains('material-icons')).toBe(false);
    expect(element.textContent?.trim()).toBe('');
  });

  it('writes any other name as a glyph of the symbol font, filled on request', () => {
    const element = renderIcon('arrow_drop_down', true);
    expect(element.querySelector('svg')).toBeNull();
    expect(element.textContent).toBe('arrow_drop_down');
    expect([...element.classList].sort()).toEqual(['filled', 'material-icons']);
  });

  it('warns and draws nothing when a built-in picture is missing', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const { settings: _settings, ...withoutSettings } = BUILT_IN_ICON_PICTURES;
    TestBed.configureTestingModule({ providers: [{ provide: QOR_ICON_PICTURES, useValue: withoutSettings }] });

    const element = renderIcon('settings');

    expect(warn).toHaveBeenCalledWith('Custom icon not found: settings');
    expect(element.querySelector('svg')).toBeNull();
    expect(element.textContent?.trim()).toBe('');
    expect(element.classList.contains('material-icons')).toBe(false);
  });
});
