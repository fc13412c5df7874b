import { BaseHarnessFilters, ComponentHarness, HarnessPredicate } from '@angular/cdk/testing';

export interface QorButtonHarnessFilters extends BaseHarnessFilters {
  /** The shown label, after translation. */
  label?: string | RegExp;
}

/** A `qor-button` as a page test sees it. */
export class QorButtonHarness extends ComponentHarness {
  static hostSelector = 'qor-button';

  static with(options: QorButtonHarnessFilters = {}): HarnessPredicate<QorButtonHarness> {
    return new HarnessPredicate(QorButtonHarness, options).addOption('label', options.label, (harness, label) =>
      HarnessPredicate.stringMatches(harness.getLabel(), label),
    );
  }

  private readonly face = this.locatorFor('button');
  private readonly label = this.locatorForOptional('.label');

  async click(): Promise<void> {
    await (await this.face()).click();
  }

  async getLabel(): Promise<string> {
    return (await (await this.label())?.text()) ?? '';
  }

  async isDisabled(): Promise<boolean> {
    return (await this.face()).getProperty<boolean>('disabled');
  }

  async isFocused(): Promise<boolean> {
    return (await this.face()).isFocused();
  }
}
