import type { TabChannel, TabPage } from '../tabs/tab-page';

/** A Storage in memory. */
export class MemoryStorage implements Storage {
  private readonly items: Map<string, string>;

  constructor(items: Iterable<[string, string]> = []) {
    this.items = new Map(items);
  }

  get length(): number {
    return this.items.size;
  }

  clear(): void {
    this.items.clear();
  }

  getItem(key: string): string | null {
    return this.items.get(key) ?? null;
  }

  key(index: number): string | null {
    return [...this.items.keys()][index] ?? null;
  }

  removeItem(key: string): void {
    this.items.delete(key);
  }

  setItem(key: string, value: string): void {
    this.items.set(key, value);
  }

  copy(): MemoryStorage {
    return new MemoryStorage(this.items);
  }
}

/**
 * The broadcast channels of one browser profile: a message reaches every
 * other open channel of its name in a later task, never the sender.
 */
export class ChannelHub {
  readonly localStorage = new MemoryStorage();
  private readonly channels = new Set<FakeChannel>();
  /** While false, messages are dropped, as if the tabs could not hear each other. */
  delivering = true;

  open(name: string): TabChannel {
    const channel = new FakeChannel(name, this);
    this.channels.add(channel);
    return channel;
  }

  send(sender: FakeChannel, message: unknown): void {
    if (!this.delivering) return;
    for (const channel of this.channels) {
      if (channel !== sender && channel.name === sender.name)
        setTimeout(() => channel.onmessage?.(new MessageEvent('message', { data: structuredClone(message) })));
    }
  }

  remove(channel: FakeChannel): void {
    this.channels.delete(channel);
  }
}

class FakeChannel implements TabChannel {
  onmessage: ((event: MessageEvent) => void) | null = null;

  constructor(
    readonly name: string,
    private readonly hub: ChannelHub,
  ) {}

  postMessage(message: unknown): void {
    this.hub.send(this, message);
  }

  close(): void {
    this.hub.remove(this);
  }
}

/** One tab of the profile: its own sessionStorage, visibility and page-hide event. */
export class FakeTabPage implements TabPage {
  readonly localStorage: Storage;
  private visible = true;
  private readonly visibilityListeners = new Set<() => void>();
  private readonly pageHideListeners = new Set<() => void>();

  constructor(
    private readonly hub: ChannelHub,
    readonly sessionStorage = new MemoryStorage(),
  ) {
    this.localStorage = hub.localStorage;
  }

  openChannel(name: string): TabChannel {
    return this.hub.open(name);
  }

  isVisible(): boolean {
    return this.visible;
  }

  onVisibilityChange(listener: () => void): () => void {
    this.visibilityListeners.add(listener);
    return () => this.visibilityListeners.delete(listener);
  }

  onPageHide(listener: () => void): () => void {
    this.pageHideListeners.add(listener);
    return () => this.pageHideListeners.delete(listener);
  }

  setVisible(visible: boolean): void {
    this.visible = visible;
    for (const listener of [...this.visibilityListeners]) listener();
  }

  hide(): void {
    for (const listener of [...this.pageHideListeners]) listener();
  }
}
