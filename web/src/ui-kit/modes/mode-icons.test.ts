import { Component, input } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { AppConfigService } from '../../config/app-config.service';
import { sampleAppConfig } from '../../config/config.test-support';
import { QOR_APP_CONFIG, QOR_BUILD_INFO } from '../../config/startup-tokens';
import { CircleModeIconComponent } from './circle-mode-icon.component';
import { ModeIconAlign, ModeIconComponent } from './mode-icon.component';

@Component({
  imports: [CircleModeIconComponent],
  template: `<qor-circle-mode-icon [modeName]="modeName()" [size]="size()" [borderSize]="borderSize()" />`,
})
class CircleHost {
  readonly modeName = input('swiss');
  readonly size = input(18);
  readonly borderSize = input(0);
}

async function render<T>(component: new () => T, inputs: Record<string, unknown>): Promise<HTMLElement> {
  TestBed.configureTestingModule({
    providers: [
      { provide: QOR_APP_CONFIG, useValue: sampleAppConfig() },
      { provide: QOR_BUILD_INFO, useValue: { buildNumber: 9, buildTime: '', version: '3.0.0' } },
      AppConfigService,
    ],
  });
  const fixture = TestBed.createComponent(component);
  for (const [name, value] of Object.entries(inputs)) fixture.componentRef.setInput(name, value);
  await fixture.whenStable();
  return fixture.nativeElement as HTMLElement;
}

describe('qor-mode-icon', () => {
  it.each<{ mode: string; align: ModeIconAlign; shifted: boolean }>([
    { mode: 'shared-assets/img/modes/elimination.svg', align: 'center', shifted: true },
    { mode: 'shared-assets/img/modes/elimination.svg', align: 'left', shifted: false },
    { mode: 'shared-assets/img/modes/swiss.svg', align: 'center', shifted: false },
  ])('draws the symbol of $mode, aligned $align (shifted: $shifted)', async ({ mode, align, shifted }) => {
    const host = await render(ModeIconComponent, { mode, align });
    expect(host.querySelector('svg')?.getAttribute('viewBox')).toBe('0 0 48 48');
    expect(host.querySelector('use')?.getAttribute('href')).toBe(`${mode}#icon`);
    expect(host.querySelector('svg')?.classList.contains('shifted')).toBe(shifted);
  });
});

describe('qor-circle-mode-icon', () => {
  it('holds the white picture inside its border and padding', async () => {
    const host = await render(CircleHost, { size: 18, borderSize: 1 });
    const circle = host.querySelector<HTMLElement>('.circle');
    const icon = host.querySelector<HTMLElement>('qor-mode-icon');
    expect(circle?.classList.contains('bg-modi-red')).toBe(true);
    expect([circle?.style.width, circle?.style.height, circle?.style.borderWidth]).toEqual(['18px', '18px', '1px']);
    expect([icon?.style.width, icon?.style.height, icon?.style.top, icon?.style.left]).toEqual(['12px', '12px', '2px', '2px']);
    expect(host.querySelector('use')?.getAttribute('href')).toBe('shared-assets/img/modes/swiss.svg#icon');
  });

  it('shows nothing for a mode the configuration does not know', async () => {
    const host = await render(CircleHost, { modeName: 'chess' });
    expect(host.querySelector('.circle')).toBeNull();
  });
});
