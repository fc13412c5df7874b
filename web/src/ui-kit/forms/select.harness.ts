import { BaseHarnessFilters, ComponentHarness, HarnessPredicate } from '@angular/cdk/testing';

export interface QorSelectHarnessFilters extends BaseHarnessFilters {
  /** The shown label, after translation. */
  label?: string | RegExp;
}

/** A `qor-select` or `qor-number-select` as a page test sees it; its options live in the document's overlay. */
export class QorSelectHarness extends ComponentHarness {
  static hostSelector = 'qor-select, qor-number-select';

  static with(options: QorSelectHarnessFilters = {}): HarnessPredicate<QorSelectHarness> {
    return new HarnessPredicate(QorSelectHarness, options).addOption('label', options.label, (harness, label) =>
      HarnessPredicate.stringMatches(harness.getLabel(), label),
    );
  }

  private readonly trigger = this.locatorFor('.trigger');
  private readonly label = this.locatorForOptional('.label');
  private readonly shown = this.locatorFor('.shown');
  private readonly error = this.locatorForOptional('.error');
  private readonly options = this.documentRootLocatorFactory().locatorForAll('.cdk-overlay-pane .option');

  async getLabel(): Promise<string> {
    return (await (await this.label())?.text()) ?? '';
  }

  /** The text of the chosen option, or the placeholder. */
  async getShownText(): Promise<string> {
    return (await this.shown()).text();
  }

  async open(): Promise<void> {
    if ((await (await this.trigger()).getAttribute('aria-expanded')) !== 'true') await (await this.trigger()).click();
  }

  async hover(): Promise<void> {
    await (await this.host()).hover();
  }

  async isOpen(): Promise<boolean> {
    return (await (await this.trigger()).getAttribute('aria-expanded')) === 'true';
  }

  /** The option titles of the open list. */
  async getOptionTexts(): Promise<string[]> {
    return Promise.all((await this.options()).map(async (option) => (await option.text()).trim()));
  }

  /** Opens the list and clicks the option with this text. */
  async choose(text: string): Promise<void> {
    await this.open();
    for (const option of await this.options()) {
      if ((await option.text()).trim().startsWith(text)) {
        await option.click();
        return;
      }
    }
    throw new Error(`No option "${text}"`);
  }

  async getErrorText(): Promise<string> {
    return (await (await this.error())?.text()) ?? '';
  }
}
