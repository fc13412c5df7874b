import { CdkMenu, CdkMenuItem, CdkMenuTrigger } from '@angular/cdk/menu';
import { Component, signal } from '@angular/core';
import { TestBed } from '@angular/core/testing';
import { provideTranslateService, TranslateService } from '@ngx-translate/core';

import { partTexts } from '../testing/part-texts';
import { DropdownButtonComponent, DropdownButtonItem } from './dropdown-button.component';
import { IconButtonComponent } from './icon-button.component';
import { NumberDropdownButtonComponent } from './number-dropdown-button.component';

@Component({
  imports: [DropdownButtonComponent, NumberDropdownButtonComponent, IconButtonComponent, CdkMenu, CdkMenuItem, CdkMenuTrigger],
  template: `
    <div (click)="surrounding()">
      <qor-dropdown-button [items]="items()" (buttonClicked)="chosen($event)" />
      <qor-number-dropdown-button
        label="TABLES"
        [optionLabel]="optionLabel()"
        [min]="min()"
        [max]="max()"
        (click)="chosen($event)"
      />
      <qor-icon-button icon="more_vert" [disabled]="menuDisabled()" [cdkMenuTriggerFor]="menu" />
    </div>
    <ng-template #menu><div cdkMenu class="qor-menu"><button cdkMenuItem>entry</button></div></ng-template>
  `,
})
class DropdownsHost {
  readonly items = signal<DropdownButtonItem<string>[]>([]);
  readonly optionLabel = signal<string | undefined>(undefined);
  readonly min = signal(1);
  readonly max = signal(10);
  readonly menuDisabled = signal(false);
  readonly chosen = vi.fn();
  readonly surrounding = vi.fn();
}

async function setUp(change: (host: DropdownsHost) => void = () => undefined) {
  TestBed.configureTestingModule({ providers: [provideTranslateService()] });
  const fixture = TestBed.createComponent(DropdownsHost);
  change(fixture.componentInstance);
  await fixture.whenStable();
  const element = fixture.nativeElement as HTMLElement;
  const faces = (selector: string) => [...element.querySelectorAll<HTMLButtonElement>(`${selector} button`)];
  const openMenu = async (selector: string) => {
    faces(selector)[1].click();
    await fixture.whenStable();
    return [...document.querySelectorAll<HTMLButtonElement>('.cdk-overlay-container .qor-menu button')];
  };
  return { fixture, host: fixture.componentInstance, element, faces, openMenu };
}

afterEach(() => document.querySelector('.cdk-overlay-container')?.remove());

describe('qor-dropdown-button', () => {
  const items: DropdownButtonItem<string>[] = [
    { label: 'SAVE', value: 'save', icon: 'save' },
    { label: 'SAVE_AS', value: 'save-as' },
    { label: 'EXPORT', value: 'export', icon: 'download' },
  ];

  it('emits the first value from the main part and an entry value from its menu', async () => {
    const { host, faces, openMenu } = await setUp((h) => h.items.set(items));
    const [main, arrow] = faces('qor-dropdown-button');
    expect(partTexts(main)).toBe('save SAVE');
    expect(arrow.getAttribute('tabindex')).toBe('-1');
    expect(arrow.textContent?.trim()).toBe('arrow_drop_down');

    main.click();
    const entries = await openMenu('qor-dropdown-button');
    expect(entries.map(partTexts)).toEqual(['SAVE_AS', 'download EXPORT']);
    expect(entries[0].closest('.qor-menu')?.classList.contains('qor')).toBe(true);
    entries[1].click();

    expect(host.chosen.mock.calls).toEqual([['save'], ['export']]);
    expect(host.surrounding).not.toHaveBeenCalled();
  });

  it('with one item has an empty menu; with none its main part is blank and emits undefined', async () => {
    const { host, faces, openMenu, fixture } = await setUp((h) => h.items.set(items.slice(0, 1)));
    expect(await openMenu('qor-dropdown-button')).toEqual([]);

    host.items.set([]);
    await fixture.whenStable();
    const [main] = faces('qor-dropdown-button');
    expect(main.textContent?.trim()).toBe('');
    main.click();
    expect(host.chosen).toHaveBeenCalledWith(undefined);
  });
});

describe('qor-number-dropdown-button', () => {
  it('with min 3 and max 3 lists the one number 3 and emits 3 from its main part', async () => {
    const { host, faces, openMenu } = await setUp((h) => {
      h.min.set(3);
      h.max.set(3);
    });
    faces('qor-number-dropdown-button')[0].click();
    const entries = await openMenu('qor-number-dropdown-button');
    expect(entries.map((entry) => entry.textContent?.trim())).toEqual(['3']);
    entries[0].click();
    expect(host.chosen.mock.calls).toEqual([[3], [3]]);
    expect(host.surrounding).not.toHaveBeenCalled();
  });

  it('translates its labels with the number, and rebuilds the list when the range changes', async () => {
    const { host, faces, openMenu, fixture } = await setUp((h) => {
      h.optionLabel.set('N_TABLES');
      h.min.set(2);
      h.max.set(4);
    });
    const translate = TestBed.inject(TranslateService);
    translate.setTranslation('en', { TABLES: 'From {{value}}', N_TABLES: '{{value}} tables' });
    translate.use('en');
    await fixture.whenStable();
    expect(faces('qor-number-dropdown-button')[0].textContent?.trim()).toBe('From 2');
    expect((await openMenu('qor-number-dropdown-button')).map((entry) => entry.textContent?.trim())).toEqual([
      '2 tables',
      '3 tables',
      '4 tables',
    ]);
    faces('qor-number-dropdown-button')[1].click();

    host.max.set(5);
    await fixture.whenStable();
    expect(await openMenu('qor-number-dropdown-button')).toHaveLength(4);
  });
});

describe('a menu trigger on a kit button', () => {
  it.each([
    { disabled: false, opens: true },
    { disabled: true, opens: false },
  ])('opens its menu on a click unless disabled ($disabled)', async ({ disabled, opens }) => {
    const { host, element, fixture } = await setUp((h) => h.menuDisabled.set(disabled));
    element.querySelector<HTMLElement>('qor-icon-button qor-icon')?.click();
    await fixture.whenStable();
    expect(document.querySelector('.cdk-overlay-container .qor-menu') !== null).toBe(opens);
    expect(host.surrounding).not.toHaveBeenCalled();
  });
});
