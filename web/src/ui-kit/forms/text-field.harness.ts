import { BaseHarnessFilters, ComponentHarness, HarnessPredicate } from '@angular/cdk/testing';

export interface QorTextFieldHarnessFilters extends BaseHarnessFilters {
  /** The shown label, after translation (blanks as they are shown). */
  label?: string | RegExp;
}

/** A `qor-text-field` or `qor-textarea` as a page test sees it. */
export class QorTextFieldHarness extends ComponentHarness {
  static hostSelector = 'qor-text-field, qor-textarea';

  static with(options: QorTextFieldHarnessFilters = {}): HarnessPredicate<QorTextFieldHarness> {
    return new HarnessPredicate(QorTextFieldHarness, options).addOption('label', options.label, (harness, label) =>
      HarnessPredicate.stringMatches(harness.getLabel(), label),
    );
  }

  private readonly field = this.locatorFor('input, textarea');
  private readonly label = this.locatorForOptional('.label');
  private readonly error = this.locatorForOptional('.error');

  async getLabel(): Promise<string> {
    return (await (await this.label())?.text()) ?? '';
  }

  async getValue(): Promise<string> {
    return (await this.field()).getProperty<string>('value');
  }

  /** Types the text in place of the current value, as a user would. */
  async setValue(text: string): Promise<void> {
    const field = await this.field();
    await field.clear();
    if (text !== '') await field.sendKeys(text);
    await field.blur();
  }

  async getErrorText(): Promise<string> {
    return (await (await this.error())?.text()) ?? '';
  }

  async isDisabled(): Promise<boolean> {
    return (await this.field()).getProperty<boolean>('disabled');
  }
}
