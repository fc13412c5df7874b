import { Dialog } from '@angular/cdk/dialog';
import { ApplicationRef } from '@angular/core';
import { TestBed } from '@angular/core/testing';

import { provideEnglishTranslations } from '../testing/english-translations';
import { ConfirmationDialogData } from './confirmation-dialog-data';
import { openConfirmationDialog } from './confirmation-dialog.component';
import { DIALOG_BACKDROP_CLASS, provideDialogDefaults } from './provide-dialog-defaults';

const DELETE: ConfirmationDialogData = {
  headline: 'COMMON-DELETE_HEADLINE',
  headlineParams: { name: 'Spring Cup' },
  message: 'COMMON-DELETE_MESSAGE',
  messageParams: { count: 3 },
  mainButtonLabel: 'COMMON-DELETE',
};

async function confirmation(data: ConfirmationDialogData = DELETE) {
  TestBed.configureTestingModule({
    providers: [
      provideDialogDefaults(),
      provideEnglishTranslations({
        'COMMON-DELETE_HEADLINE': 'Delete {name}?',
        'COMMON-DELETE_MESSAGE': 'This removes **{count}** matches.',
        'COMMON-DELETE': 'Delete',
      }),
    ],
  });
  const dialog = openConfirmationDialog(TestBed.inject(Dialog), data);
  const results: (boolean | undefined)[] = [];
  dialog.closed.subscribe((result) => results.push(result));
  await TestBed.inject(ApplicationRef).whenStable();
  const pane = document.querySelector<HTMLElement>('.cdk-overlay-pane') as HTMLElement;
  const labels = () => Array.from(pane.querySelectorAll('qor-button')).map((button) => button.textContent?.trim());
  const press = (selector: string) => pane.querySelector<HTMLElement>(selector)?.click();
  return { pane, labels, press, results };
}

afterEach(() => TestBed.inject(Dialog).closeAll());

describe('qor-confirmation-dialog', () => {
  it('asks with the translated headline, the Markdown message and both buttons', async () => {
    const { pane, labels } = await confirmation();
    expect(pane.classList.contains('qor')).toBe(true);
    expect(document.querySelector('.cdk-overlay-backdrop')?.classList.contains(DIALOG_BACKDROP_CLASS)).toBe(true);
    expect(pane.querySelector('h2')?.textContent).toBe('Delete Spring Cup?');
    expect(pane.querySelector('qor-markdown strong')?.textContent).toBe('3');
    expect(pane.querySelector('.bubble.danger qor-icon')?.textContent).toBe('warning');
    expect(labels()).toEqual(['Cancel', 'Delete']);
    expect(pane.querySelector('qor-button.cancel button')?.getAttribute('tabindex')).toBe('-1');
    expect(pane.querySelector('qor-button.primary')?.className).toContain('appearance-primary color-error size-large');
  });

  it.each([
    { button: 'qor-button.primary', result: true },
    { button: 'qor-button.cancel', result: false },
    { button: 'qor-icon-button.close', result: undefined },
  ])('closes from $button with $result', async ({ button, result }) => {
    const { press, results } = await confirmation();
    press(button);
    expect(results).toEqual([result]);
  });

  it('gives nothing when the backdrop is clicked', async () => {
    const { results } = await confirmation();
    document.querySelector<HTMLElement>('.cdk-overlay-backdrop')?.click();
    expect(results).toEqual([undefined]);
  });

  it('shows only the main button with hideCancelButton, and the icon given', async () => {
    const { labels, pane } = await confirmation({ ...DELETE, hideCancelButton: true, icon: 'delete_forever' });
    expect(labels()).toEqual(['Delete']);
    expect(pane.querySelector('.bubble qor-icon')?.textContent).toBe('delete_forever');
  });
});
