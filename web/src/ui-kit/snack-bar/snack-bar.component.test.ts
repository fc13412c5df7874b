import { TestBed } from '@angular/core/testing';

import { DropdownButtonItem } from '../buttons/dropdown-button.component';
import { provideEnglishTranslations } from '../testing/english-translations';
import { SnackBarComponent } from './snack-bar.component';

const SAVE_CHOICES: DropdownButtonItem<string>[] = [
  { label: 'COMMON-SAVE', value: 'save', icon: 'save' },
  { label: 'COMMON-SAVE_AS', value: 'save-as' },
];

async function snackBar(inputs: Record<string, unknown>) {
  TestBed.configureTestingModule({
    providers: [provideEnglishTranslations({ 'COMMON-SAVE': 'Save', 'COMMON-SAVE_AS': 'Save as', 'COMMON-LATER': 'Later' })],
  });
  const fixture = TestBed.createComponent(SnackBarComponent<string>);
  for (const [name, value] of Object.entries(inputs)) fixture.componentRef.setInput(name, value);
  const primary: (string | undefined)[] = [];
  let secondary = 0;
  fixture.componentInstance.primaryActionClick.subscribe((value) => primary.push(value));
  fixture.componentInstance.secondaryActionClick.subscribe(() => ++secondary);
  await fixture.whenStable();
  const host = fixture.nativeElement as HTMLElement;
  return { fixture, host, primary, secondaries: () => secondary };
}

describe('qor-snack-bar', () => {
  it('shows its icon as a kit icon, headline, message and no action area without actions', async () => {
    const { host } = await snackBar({ icon: 'info', headline: 'COMMON-NO_NAME', message: 'COMMON-NO_PARTNER' });
    expect(host.querySelector('qor-icon.icon')?.textContent).toBe('info');
    expect(host.querySelector('.headline')?.textContent?.trim()).toBe('(No name)');
    expect(host.querySelector('.message')?.textContent?.trim()).toBe('N.N.');
    expect(host.querySelector('.actions')).toBeNull();
    expect(host.classList.contains('secondary')).toBe(true);
  });

  it('emits the chosen value of its dropdown, after the secondary button', async () => {
    const { host, primary, secondaries } = await snackBar({
      primaryActions: SAVE_CHOICES,
      primaryAction: 'COMMON-LATER',
      secondaryAction: 'COMMON-BTN-CANCEL',
      color: 'primary',
    });
    const actions = Array.from(host.querySelectorAll('.actions > *')).map((element) => element.tagName.toLowerCase());
    expect(actions).toEqual(['qor-button', 'qor-dropdown-button']);
    expect(host.querySelector('qor-dropdown-button')?.className).toContain('appearance-primary color-primary');
    expect(host.querySelector('qor-button.secondary-button')?.className).toContain('appearance-secondary color-text');

    host.querySelector<HTMLElement>('qor-dropdown-button button')?.click();
    expect(primary).toEqual(['save']);
    host.querySelector<HTMLElement>('qor-button.secondary-button')?.click();
    expect(secondaries()).toBe(1);
  });

  it('emits nothing as the value of its single primary button, in the colour of the bar', async () => {
    const { host, primary } = await snackBar({ primaryAction: 'COMMON-LATER' });
    const button = host.querySelector<HTMLElement>('qor-button.primary-button');
    expect(button?.className).toContain('appearance-primary color-secondary');
    expect(button?.textContent?.trim()).toBe('Later');
    button?.click();
    expect(primary).toEqual([undefined]);
  });
});
